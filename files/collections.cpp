// Finding the installed puzzle collections from the program's own folder.
#include "files/collections.h"

#include <filesystem>
#include <string>
#include <utility>

#include "files/install_dirs.h"

namespace collections {

namespace {

std::optional<FolderItem>& programFolderOverride() {
  static std::optional<FolderItem> folder;
  return folder;
}

}  // namespace

std::optional<FolderItem> installedFolder() {
  const std::optional<FolderItem> program = programFolderOverride() ? programFolderOverride() : executableFolder();
  if (!program) return std::nullopt;
  // The program's folder has its links resolved, so ".." steps back along the real path: the
  // path is written without them, as the user reads it.
  const std::filesystem::path installed =
      (std::filesystem::path(program->path) / BSUDOKU_DATADIR_FROM_PROGRAM / kFolderName).lexically_normal();
  for (const FolderItem& candidate : {FolderItem{installed.string()}, FolderChild(*program, kFolderName)}) {
    if (candidate.isFolder()) return candidate;
  }
  return std::nullopt;
}

void lookFromProgramFolder(std::optional<FolderItem> folder) { programFolderOverride() = std::move(folder); }

}  // namespace collections
