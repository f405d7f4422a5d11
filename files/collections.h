// The puzzle collections installed with the game: one file of puzzles per level, in a folder
// "Rätsel" of the game's data, which the "Laden" dialog offers as a place by that name.
#pragma once

#include <optional>

#include "toolkit/files.h"

namespace collections {

// The folder's name, which the file dialog shows as the place's name.
inline constexpr const char* kFolderName = "Rätsel";

// The folder of the installed puzzle collections, if there is one. It is looked for from the
// program's own folder: first in the data folder of an installation (its way from the program's
// folder fixed by the build), then beside the program, where a build tree links it to the
// source's collections.
std::optional<FolderItem> installedFolder();

// Tests look from another program folder; nothing looks from the running program's own again.
void lookFromProgramFolder(std::optional<FolderItem> folder);

}  // namespace collections
