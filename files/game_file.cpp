// The game file: save and load. A save writes the committed grid as nine row strings, each ended
// by a carriage return, 99 bytes in all, and replaces the old file only once the new one is
// complete on the disk. A load takes a game file or a puzzle in one of the plain-text forms
// (puzzle_reader.h), checks it whole and only then installs it.
#include <algorithm>
#include <climits>
#include <optional>
#include <utility>
#include <variant>

#include "files/collections.h"
#include "files/puzzle_reader.h"
#include "model/basic.h"
#include "model/control_names.h"
#include "model/fenster1.h"
#include "model/grid.h"
#include "toolkit/files.h"
#include "toolkit/runtime.h"

using namespace basic;
using puzzle_reader::quoted;

namespace {

// The dialogs start in the folder "Dokumente" of the first volume (the home folder when there
// is no such folder).
std::optional<FolderItem> documents() {
  const auto volume = getVolume(0);
  if (!volume) return std::nullopt;
  return FolderChild(*volume, "Dokumente");
}

// The kinds of file the dialogs offer before all files: the game file, and the puzzles of other
// programs that the reader knows.
constexpr const char* kGameFiles = "Spieldateien (*.BSUD)";
constexpr const char* kGamesAndPuzzles = "Spiele und Rätsel (*.BSUD *.sdk *.ss *.sdm *.txt)";
constexpr const char* kPuzzles = "Rätsel anderer Programme (*.sdk *.ss *.sdm *.txt)";

std::string saveFailure(const FolderItem& file, FileError error) {
  switch (error) {
    case FileError::NotFound:
      return "den Ordner gibt es nicht";
    case FileError::AccessDenied:
      return "keine Berechtigung zum Schreiben";
    case FileError::FolderAccessDenied:
      return "keine Berechtigung zum Schreiben im Ordner " + quoted(file.parent().shownName());
    case FileError::LinkLoop:
      return "zu viele symbolische Verknüpfungen";
    case FileError::NameTooLong:
      return "der Name ist zu lang";
    case FileError::IsFolder:
      return "unter diesem Namen gibt es schon einen Ordner";
    case FileError::NotAFile:
      return "unter diesem Namen gibt es schon etwas, das keine gewöhnliche Datei ist";
    case FileError::NoSpace:
      return "auf dem Datenträger ist nicht genug Platz";
    case FileError::ReadOnly:
      return "der Datenträger ist schreibgeschützt";
    case FileError::Failed:
      break;
  }
  return "das System meldet einen Schreibfehler";
}

std::string openFailure(FileError error) {
  switch (error) {
    case FileError::NotFound:
      return "die Datei gibt es nicht";
    case FileError::AccessDenied:
    case FileError::FolderAccessDenied:
      return "keine Berechtigung zum Lesen";
    case FileError::LinkLoop:
      return "zu viele symbolische Verknüpfungen";
    case FileError::NameTooLong:
      return "der Name ist zu lang";
    case FileError::IsFolder:
      return "das ist ein Ordner";
    case FileError::NotAFile:
      return "das ist keine gewöhnliche Datei";
    case FileError::NoSpace:
    case FileError::ReadOnly:
    case FileError::Failed:
      break;
  }
  return "das System meldet einen Lesefehler";
}

void reportLoadFailure(const FolderItem& file, const std::string& reason) {
  RuntimeMsgBox("Die Datei " + quoted(file.shownName()) + " kann nicht geladen werden: " + reason +
                ". Das Spiel bleibt unverändert.");
}

void reportSaveFailure(const FolderItem& file, FileError error) {
  RuntimeMsgBox("Das Spiel kann nicht als " + quoted(file.shownName()) + " gespeichert werden: " +
                saveFailure(file, error) + ". Eine vorhandene Datei dieses Namens bleibt unverändert.");
}

}  // namespace

bool Fenster1::AblageSpeichern_Action() {
  SaveAsDialog dialog;
  dialog.initialDirectory = documents();
  dialog.title = "Speichern Sie Ihr Spiel ...";
  dialog.promptText = "Geben Sie einen Dateinamen ein";
  dialog.suggestedFileName = "Bsudoku.BSUD";
  dialog.filters = {kGameFiles};
  const std::optional<FolderItem> file = FolderItemDialogShowModal(dialog);
  if (!file) return false;

  FileError error = FileError::Failed;
  std::unique_ptr<TextOutputStream> out = FolderItemCreateTextFile(*file, error);
  if (!out) {
    reportSaveFailure(*file, error);
    return false;
  }
  for (int row = 1; row <= 9; ++row) {
    TextOutputStreamWrite(*out, Elem(org, row) + "\r");
    RuntimeBackgroundTask();
  }
  if (!TextOutputStreamClose(*out, error)) reportSaveFailure(*file, error);
  return false;
}

bool Fenster1::AblageLaden_Action() {
  OpenDialog dialog;
  dialog.initialDirectory = documents();
  dialog.title = "Wähle eine BSUD-Datei";
  dialog.filters = {kGamesAndPuzzles, kGameFiles, kPuzzles};
  // The collections installed with the game, one choice away for a player who has no puzzle of
  // their own at hand.
  if (auto folder = collections::installedFolder()) dialog.places.push_back(std::move(*folder));
  const std::optional<FolderItem> file = FolderItemDialogShowModal(dialog);
  if (file) load_game_or_puzzle(*file);
  return false;
}

// A file dropped on the window loads as if it had been chosen in the "Laden" dialog.
void Fenster1::DropObject(const FolderItem& item) { load_game_or_puzzle(item); }

void Fenster1::load_game_or_puzzle(const FolderItem& file) {
  FileError error = FileError::Failed;
  std::unique_ptr<TextInputStream> in = FolderItemOpenTextFile(file, puzzle_reader::kReadBytes, error);
  if (!in) {
    reportLoadFailure(file, openFailure(error));
    return;
  }
  const std::string bytes = TextInputStreamReadAll(*in);
  const bool cut = TextInputStreamLineCut(*in);
  TextInputStreamClose(*in);
  auto read = puzzle_reader::readPuzzles(bytes, cut);
  if (const auto* reason = std::get_if<std::string>(&read)) {
    reportLoadFailure(file, *reason);
    return;
  }
  const puzzle_reader::Puzzles& puzzles = std::get<puzzle_reader::Puzzles>(read);
  std::size_t chosen = 0;
  std::string puzzle;
  if (puzzles.size() > 1) {
    const int count = static_cast<int>(std::min<std::size_t>(puzzles.size(), INT_MAX));
    const std::optional<int> number =
        RuntimeAskNumber("Die Datei " + quoted(file.name()) + " enthält " + Str(count) +
                             " Rätsel. Welches soll geladen werden (1 bis " + Str(count) + ")?",
                         1, count);
    if (!number) return;
    chosen = static_cast<std::size_t>(*number - 1);
    puzzle = "Rätsel " + Str(*number);
  }
  const std::string& snapshot = puzzles[chosen];
  if (const auto repeat = puzzle_reader::repeatedDigit(snapshot, puzzle)) {
    reportLoadFailure(file, *repeat);
    return;
  }

  grid::Rows rows = grid::rowsOfSnapshot(snapshot);
  for (int row = 1; row <= 9; ++row) {
    org[static_cast<std::size_t>(row)] = std::move(rows[static_cast<std::size_t>(row - 1)]);
    RuntimeBackgroundTask();
  }
  edit_mode = false;
  controlEnabledSetter(RuntimeControlReference(this, control_name::kStartButton), true);
  // A trial in progress belongs to the old game: its digit, tested or not, would land on the
  // new grid, and taking it would log a move that is not on the board. It ends with the old
  // game: no cell selected, no digit and no trial button enabled.
  glob_z = 0;
  glob_s = 0;
  glob_probe = 0;
  activate_beavels("");
  first_move();
}
