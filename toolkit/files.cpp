// Folder items, file dialogs and text file streams over the POSIX file system.
#include "toolkit/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <vector>

#include "toolkit/runtime_state.h"

namespace {

FileError fromErrno(int e) {
  switch (e) {
    case ENOENT:
    case ENOTDIR:
      return FileError::NotFound;
    case EACCES:
    case EPERM:
      return FileError::AccessDenied;
    case EISDIR:
      return FileError::IsFolder;
    case ENXIO:
    case ENODEV:
      return FileError::NotAFile;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return FileError::NoSpace;
    case EROFS:
      return FileError::ReadOnly;
    case ELOOP:
      return FileError::LinkLoop;
    case ENAMETOOLONG:
      return FileError::NameTooLong;
    default:
      return FileError::Failed;
  }
}

// The folder part of a path: "." for a bare name, "/" for an item at the top.
std::string folderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string join(const std::string& folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  if (folder.back() == '/') return folder + std::string(name);
  return folder + "/" + std::string(name);
}

// Makes a rename in the folder last across a power cut. A failure here is not reported: the new
// file is in place and complete either way.
void syncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// How many symbolic links a save follows before it takes them for a loop, as the system does.
constexpr int kMaxLinks = 40;

// Gives the new file the owner, group and mode of the file it replaces. Root may set any owner;
// anyone else may set the group only to one of their own, and no owner but themselves: what the
// process may not set stays as the new file has it. The mode comes last, since a change of
// owner clears the set-user-ID and set-group-ID bits.
void keepOwnerAndMode(int fd, const struct stat& old) {
  if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
    // Neither may be set: the new file is the saving user's own.
  }
  ::fchmod(fd, old.st_mode & 07777);
}

// Why a file of that type is neither read nor written as a text file: a folder, or anything but
// a plain file (a device or a pipe would be removed by the rename of a save, or block a load);
// nothing for a plain file.
std::optional<FileError> notAPlainFile(const struct stat& st) {
  if (S_ISDIR(st.st_mode)) return FileError::IsFolder;
  if (!S_ISREG(st.st_mode)) return FileError::NotAFile;
  return std::nullopt;
}

class FdGuard {
 public:
  explicit FdGuard(int fd) : fd_(fd) {}
  FdGuard(const FdGuard&) = delete;
  FdGuard& operator=(const FdGuard&) = delete;
  ~FdGuard() { ::close(fd_); }

 private:
  int fd_;
};

}  // namespace

// ---- Folder items ---------------------------------------------------------------------------

std::string FolderItem::name() const {
  const auto end = path.find_last_not_of('/');
  if (end == std::string::npos) return path;
  const auto slash = path.find_last_of('/', end);
  const std::size_t from = slash == std::string::npos ? 0 : slash + 1;
  return path.substr(from, end + 1 - from);
}

std::string FolderItem::shownName(std::size_t maxCharacters) const {
  const std::string full = name();
  // Character boundaries of the UTF-8 text: every byte that does not continue a sequence.
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < full.size(); ++i) {
    if ((static_cast<unsigned char>(full[i]) & 0xC0) != 0x80) starts.push_back(i);
  }
  if (starts.size() <= maxCharacters || maxCharacters < 3) return full;
  const std::size_t head = (maxCharacters - 1) / 2;
  const std::size_t tail = maxCharacters - 1 - head;
  return full.substr(0, starts[head]) + "…" + full.substr(starts[starts.size() - tail]);
}

FolderItem FolderItem::parent() const { return FolderItem{folderOf(path)}; }

bool FolderItem::isFolder() const {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<FolderItem> getVolume(int index) {
  if (index != 0) return std::nullopt;
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return FolderItem{home};
  if (const passwd* account = ::getpwuid(::getuid());
      account != nullptr && account->pw_dir != nullptr && *account->pw_dir != '\0') {
    return FolderItem{account->pw_dir};
  }
  return std::nullopt;
}

std::optional<FolderItem> executableFolder() {
  // The kernel names the program's file, links resolved, also when it was started by a link or
  // through PATH.
  std::string buffer(4096, '\0');
  const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size() || buffer[0] != '/') return std::nullopt;
  buffer.resize(static_cast<std::size_t>(length));
  return FolderItem{folderOf(buffer)};
}

FolderItem FolderChild(const FolderItem& folder, std::string_view name) { return FolderItem{join(folder.path, name)}; }

// ---- Dialogs --------------------------------------------------------------------------------

std::optional<FolderItem> FolderItemDialogShowModal(const FolderItemDialog& dialog) {
  auto& backend = toolkit::detail::state().backend;
  if (!backend) return std::nullopt;
  FileDialogRequest request;
  const auto* save = dynamic_cast<const SaveAsDialog*>(&dialog);
  request.kind = save != nullptr ? FileDialogRequest::Kind::Save : FileDialogRequest::Kind::Open;
  // The folder of the file chosen last: the user goes on where they left off, for the run (the
  // game keeps no settings).
  std::string& lastFolder = toolkit::detail::state().lastFolder;
  if (!lastFolder.empty() && FolderItem{lastFolder}.isFolder()) {
    request.initialFolder = lastFolder;
  } else if (dialog.initialDirectory && dialog.initialDirectory->isFolder()) {
    request.initialFolder = dialog.initialDirectory->path;
  } else if (const auto home = getVolume(0); home && home->isFolder()) {
    request.initialFolder = home->path;
  }
  request.title = dialog.title;
  request.prompt = dialog.promptText;
  request.filters = dialog.filters;
  for (const FolderItem& place : dialog.places) {
    if (place.isFolder()) request.places.push_back(place.path);
  }
  if (save != nullptr) request.suggestedName = save->suggestedFileName;
  auto chosen = backend->fileDialog(request);
  if (!chosen || chosen->empty()) return std::nullopt;
  FolderItem file{std::move(*chosen)};
  lastFolder = file.parent().path;
  return file;
}

// ---- Writing --------------------------------------------------------------------------------

TextOutputStream::TextOutputStream(std::string target, std::string temporary, int fd)
    : target_(std::move(target)), temporary_(std::move(temporary)), fd_(fd) {}

TextOutputStream::~TextOutputStream() {
  if (!done_) discard();
}

void TextOutputStream::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  ::unlink(temporary_.c_str());
}

std::unique_ptr<TextOutputStream> FolderItemCreateTextFile(const FolderItem& item, FileError& error) {
  if (item.path.empty()) {
    error = FileError::NotFound;
    return nullptr;
  }
  std::string target = item.path;
  struct stat st {};
  // Saving through a link replaces the file it names and keeps the link, also when that file
  // does not exist yet: the links are followed one by one, as the system would.
  for (int hops = 0; ::lstat(target.c_str(), &st) == 0 && S_ISLNK(st.st_mode); ++hops) {
    std::string next(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
    const ssize_t n = ::readlink(target.c_str(), next.data(), next.size());
    if (hops == kMaxLinks || n < 0 || static_cast<std::size_t>(n) >= next.size()) {
      error = hops == kMaxLinks ? FileError::LinkLoop : n < 0 ? fromErrno(errno) : FileError::Failed;
      return nullptr;
    }
    next.resize(static_cast<std::size_t>(n));
    target = !next.empty() && next[0] == '/' ? next : join(folderOf(target), next);
  }
  const bool replacing = ::stat(target.c_str(), &st) == 0;
  if (!replacing && errno == ELOOP) {
    error = FileError::LinkLoop;  // a loop among the folders of the path
    return nullptr;
  }
  if (replacing) {
    if (const auto refused = notAPlainFile(st)) {
      error = *refused;
      return nullptr;
    }
    // The rename would replace a write-protected file as long as its folder is writable; the
    // protection is kept as if the file were written in place.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
      error = fromErrno(errno);
      return nullptr;
    }
  }

  const std::string folder = folderOf(target);
  // Hidden, and short enough for any file system however long the file's own name is. Built by
  // appending: g++ 12 at -O3 misreads a chain of operator+ from a literal as overlapping copies.
  std::string stem = ".";
  stem += FolderItem{target}.name().substr(0, 200);
  stem += '.';
  stem += std::to_string(::getpid());
  stem += '.';
  static unsigned serial = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string temporary = join(folder, stem + std::to_string(serial++) + ".tmp");
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      if (replacing) keepOwnerAndMode(fd, st);
      return std::make_unique<TextOutputStream>(std::move(target), temporary, fd);
    }
    if (errno != EEXIST) {
      // The file itself may be writable: it is the folder that refuses a new entry.
      error = errno == EACCES || errno == EPERM ? FileError::FolderAccessDenied : fromErrno(errno);
      return nullptr;
    }
  }
  error = FileError::Failed;
  return nullptr;
}

void TextOutputStreamWrite(TextOutputStream& stream, std::string_view text) {
  if (stream.done_ || stream.error_) return;
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(stream.fd_, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      stream.error_ = n < 0 ? fromErrno(errno) : FileError::Failed;
      return;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
}

bool TextOutputStreamClose(TextOutputStream& stream, FileError& error) {
  if (!stream.done_) {
    stream.done_ = true;
    // EINVAL: the file system cannot sync; what was written is in its hands all the same.
    if (!stream.error_ && ::fsync(stream.fd_) != 0 && errno != EINVAL) stream.error_ = fromErrno(errno);
    // EINTR: on Linux the descriptor is closed all the same.
    if (::close(stream.fd_) != 0 && errno != EINTR && !stream.error_) stream.error_ = fromErrno(errno);
    stream.fd_ = -1;
    if (!stream.error_ && ::rename(stream.temporary_.c_str(), stream.target_.c_str()) != 0) {
      stream.error_ = fromErrno(errno);
    }
    if (stream.error_) {
      stream.discard();
    } else {
      syncFolder(folderOf(stream.target_));
    }
  }
  if (stream.error_) {
    error = *stream.error_;
    return false;
  }
  return true;
}

// ---- Reading --------------------------------------------------------------------------------

std::unique_ptr<TextInputStream> FolderItemOpenTextFile(const FolderItem& item, std::size_t maxBytes,
                                                        FileError& error) {
  if (item.path.empty()) {
    error = FileError::NotFound;
    return nullptr;
  }
  // Without O_NONBLOCK, opening a named pipe would wait for a writer forever.
  const int fd = ::open(item.path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    error = fromErrno(errno);
    return nullptr;
  }
  FdGuard guard(fd);
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    error = fromErrno(errno);
    return nullptr;
  }
  if (const auto refused = notAPlainFile(st)) {
    error = *refused;
    return nullptr;
  }
  // The size the file claims is not trusted (it may grow, or claim 0 as some system files do):
  // reading stops at the limit, and one byte more tells whether the file goes on.
  constexpr std::size_t kChunk = 4096;
  std::string contents;
  bool more = false;
  for (;;) {
    const std::size_t have = contents.size();
    const std::size_t want = have < maxBytes ? std::min(kChunk, maxBytes - have) : 1;
    contents.resize(have + want);
    const ssize_t n = ::read(fd, contents.data() + have, want);
    if (n < 0) {
      contents.resize(have);
      if (errno == EINTR) continue;
      error = fromErrno(errno);
      return nullptr;
    }
    contents.resize(have + static_cast<std::size_t>(n));
    if (n == 0) break;
    if (contents.size() > maxBytes) {
      contents.resize(maxBytes);
      more = true;
      break;
    }
  }
  return std::make_unique<TextInputStream>(std::move(contents), more);
}

std::string TextInputStreamReadLine(TextInputStream& stream) {
  const std::string& c = stream.contents_;
  const std::size_t from = stream.position_;
  stream.lineCut_ = false;
  if (from >= c.size()) return {};
  std::size_t end = c.find_first_of("\r\n", from);
  if (end == std::string::npos) {
    stream.position_ = c.size();
    stream.lineCut_ = stream.more_;
    return c.substr(from);
  }
  std::string line = c.substr(from, end - from);
  if (c[end] == '\r' && end + 1 < c.size() && c[end + 1] == '\n') ++end;
  stream.position_ = end + 1;
  return line;
}

std::string TextInputStreamReadAll(TextInputStream& stream) {
  const std::size_t from = std::min(stream.position_, stream.contents_.size());
  stream.position_ = stream.contents_.size();
  stream.lineCut_ = stream.more_;
  return stream.contents_.substr(from);
}

bool TextInputStreamEOF(const TextInputStream& stream) { return stream.position_ >= stream.contents_.size(); }

bool TextInputStreamLineCut(const TextInputStream& stream) { return stream.lineCut_; }

void TextInputStreamClose(TextInputStream& stream) {
  stream.contents_.clear();
  stream.contents_.shrink_to_fit();
  stream.position_ = 0;
  stream.lineCut_ = false;
}
