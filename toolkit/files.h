// Folder items, the save and open dialogs, and text file streams. A file is written beside the
// old one and put in its place in one step only when it is complete, so a failed save leaves the
// old file as it was; a file is read no further than a limit, so that no file can make a reader
// hang or run out of memory.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/object.h"

// A file or folder, named by its path. The item may not exist (yet).
struct FolderItem {
  std::string path;

  // The last part of the path: the file's own name.
  std::string name() const;
  // The name as a message shows it: a name of more than `maxCharacters` characters keeps its
  // beginning and its end, with "…" in place of its middle, so that a message box stays within
  // the screen however long the name is.
  std::string shownName(std::size_t maxCharacters = 60) const;
  // The folder that holds the item.
  FolderItem parent() const;
  bool isFolder() const;
};

// The volume of that number: 0 is the first volume, the user's home folder (HOME, else the
// account's home). Nothing for any other number or when no home folder is known.
std::optional<FolderItem> getVolume(int index);
// The folder that holds the running program's file, its links resolved: the place of the data
// that is installed with the program. Nothing when the system does not tell.
std::optional<FolderItem> executableFolder();
// The item of that name inside the folder (which need not exist).
FolderItem FolderChild(const FolderItem& folder, std::string_view name);

// Why a file could not be read or written.
enum class FileError {
  NotFound,            // the file, or a folder on its path, does not exist
  AccessDenied,        // no permission to read the file, or to write it
  FolderAccessDenied,  // no permission to write into the folder that holds the file
  LinkLoop,            // too many symbolic links: a link that leads back to itself
  NameTooLong,         // the name or the path is longer than the system allows
  IsFolder,            // the item is a folder
  NotAFile,            // a device, a pipe or anything else that is not an ordinary file
  NoSpace,             // the disk or the user's quota is full
  ReadOnly,            // the volume is mounted read-only
  Failed,              // any other failure of the system
};

// ---- Dialogs --------------------------------------------------------------------------------

// What the save and open dialogs have in common: the folder they start in the first time (the
// home folder when it is not set or does not exist; afterwards the folder of the file chosen
// last in the run), the window title, the prompt line, and the kinds of file offered first,
// each as its name and patterns ("Spieldateien (*.BSUD)"), before all files. Places are folders
// offered beside the user's own in the dialog's list of places, each named by its folder's
// name; one that does not exist is left out.
class FolderItemDialog : public Object {
 public:
  std::optional<FolderItem> initialDirectory;
  std::string title;
  std::string promptText;
  std::vector<std::string> filters;
  std::vector<FolderItem> places;

 protected:
  FolderItemDialog() = default;
};

class SaveAsDialog final : public FolderItemDialog {
 public:
  std::string suggestedFileName;
};

class OpenDialog final : public FolderItemDialog {};

// Runs the dialog modally; the chosen item, or nothing when the user cancelled.
std::optional<FolderItem> FolderItemDialogShowModal(const FolderItemDialog& dialog);

// ---- Text streams ---------------------------------------------------------------------------

// A text file being written: the new contents go to a temporary file in the same folder.
class TextOutputStream {
 public:
  TextOutputStream(std::string target, std::string temporary, int fd);
  TextOutputStream(const TextOutputStream&) = delete;
  TextOutputStream& operator=(const TextOutputStream&) = delete;
  // Without a successful Close the temporary file is removed and the target left alone.
  ~TextOutputStream();

 private:
  friend void TextOutputStreamWrite(TextOutputStream&, std::string_view);
  friend bool TextOutputStreamClose(TextOutputStream&, FileError&);
  void discard();

  std::string target_;
  std::string temporary_;
  int fd_;
  std::optional<FileError> error_;
  bool done_ = false;
};

// The beginning of a text file (or all of it), read into memory and handed out line by line.
class TextInputStream {
 public:
  // `more`: the file goes on after `contents`.
  TextInputStream(std::string contents, bool more) : contents_(std::move(contents)), more_(more) {}

 private:
  friend std::string TextInputStreamReadLine(TextInputStream&);
  friend std::string TextInputStreamReadAll(TextInputStream&);
  friend bool TextInputStreamEOF(const TextInputStream&);
  friend bool TextInputStreamLineCut(const TextInputStream&);
  friend void TextInputStreamClose(TextInputStream&);

  std::string contents_;
  bool more_;
  std::size_t position_ = 0;
  bool lineCut_ = false;
};

// Starts writing the item as a new text file, which replaces an existing file only when it is
// closed complete. Nothing, with the reason in `error`, when it cannot be started: the folder
// is missing or not writable, the item is a folder or no ordinary file, the file is read-only.
// A symbolic link, dangling or not, stays and the file it names is written. The new file keeps
// the old one's mode, and its owner and group as far as the process may set them. A file with
// several hard links is replaced under the chosen name only: the other names keep the old
// contents, since writing in place would lose the old file whenever a save fails half-way.
std::unique_ptr<TextOutputStream> FolderItemCreateTextFile(const FolderItem& item, FileError& error);
// Writes the text unchanged, adding nothing. A failure is kept and reported by Close.
void TextOutputStreamWrite(TextOutputStream& stream, std::string_view text);
// Finishes the file: flushes it to the disk and puts it in the item's place. True when the file
// now holds exactly what was written; false, with the reason in `error`, when anything failed,
// and then the item is as it was before. A stream dropped without Close leaves it as it was too.
bool TextOutputStreamClose(TextOutputStream& stream, FileError& error);

// Opens the item as a text file and reads its first `maxBytes` bytes (all of it when it is
// shorter); the stream ends there. Nothing, with the reason in `error`, when it cannot be read or
// is no ordinary file.
std::unique_ptr<TextInputStream> FolderItemOpenTextFile(const FolderItem& item, std::size_t maxBytes, FileError& error);
// The next line without its line end (a carriage return, a line feed, or both in that order);
// the empty text at the end of what was read.
std::string TextInputStreamReadLine(TextInputStream& stream);
// The rest of what was read, line ends and all; TextInputStreamLineCut then tells whether the
// file goes on after it.
std::string TextInputStreamReadAll(TextInputStream& stream);
// True when every line of what was read has been read.
bool TextInputStreamEOF(const TextInputStream& stream);
// True when the line read last ran into the end of what was read while the file goes on: its
// end, and perhaps more of it, lie beyond the bytes read.
bool TextInputStreamLineCut(const TextInputStream& stream);
void TextInputStreamClose(TextInputStream& stream);
