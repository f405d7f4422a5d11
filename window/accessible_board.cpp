// The board's accessible table: names and descriptions from the game's state and the painter's
// record of what the board shows, and the selected cell; the keys of the game and its buttons.
#include "window/accessible_board.h"

#include "model/basic.h"
#include "model/board.h"
#include "model/board_painter.h"
#include "model/control_names.h"
#include "model/fenster1.h"
#include "model/grid.h"
#include "toolkit/key_codes.h"
#include "toolkit/keyboard.h"
#include "toolkit/runtime.h"
#include "window/spoken_steps.h"

using namespace basic;

namespace accessible_board {

// Builds the cell's spoken name from its row, column and digit; any character outside '1' to '9'
// reads as empty, so row 3, column 5 holding '7' gives "Zeile 3, Spalte 5: 7", and with '.' gives
// "Zeile 3, Spalte 5: leer".
std::string cellName(int row, int column, char digit) {
  std::string name = "Zeile " + Str(row) + ", Spalte " + Str(column) + ": ";
  if (digit >= '1' && digit <= '9') return name + digit;
  return name + "leer";
}

// Names each candidate character after "Hier geht", one space apart: "27" gives "Hier geht 2 7".
std::string emptyDescription(const std::string& candidates) {
  if (candidates.empty()) return "Hier geht keine Ziffer";
  std::string text = "Hier geht";
  for (char d : candidates) (text += ' ') += d;
  return text;
}

// Refills all 81 accessible cells from the window's rows, choosing each cell's description from
// its digit, an untested trial, and the painter's record of what the board shows.
void describe(const Fenster1& w, AccessibleGridState& state) {
  state.cells.assign(81, {});
  const int trial = w.untested_trial();
  for (int row = 1; row <= 9; ++row) {
    // The lines of feld are indexed by row from 1.
    const std::string& line = w.feld[static_cast<std::size_t>(row)];
    for (int column = 1; column <= 9; ++column) {
      AccessibleCellText& cell = state.cells[board::DrawnBoard::index(row, column)];
      // A trial digit shown and not yet tested lives only on the screen, while "Test" can act
      // on it.
      const bool trialHere = trial != 0 && row == w.glob_z && column == w.glob_s;
      // An untested trial digit in the selected cell (glob_z, glob_s) takes the place of what the
      // row's line holds there.
      const char digit = trialHere ? static_cast<char>('0' + trial) : grid::cellAt(line, column);
      cell.name = cellName(row, column, digit);
      if (!board::isDigit(digit)) {
        // candidates_from_sets takes the column before the row.
        cell.description = emptyDescription(w.candidates_from_sets(column, row, Fenster1::BoxBy::Cells));
        continue;
      }
      if (trialHere) {
        cell.description = kTrialUntested;
        continue;
      }
      const board::DrawnCell& shown = w.drawn.at(row, column);
      // The painter's record can differ from the game's state, and then only the plain digit
      // description is given.
      if (shown.digit != digit) {
        cell.description = kDigit;  // the board does not show it (yet)
        continue;
      }
      switch (shown.role) {
        case board::Role::Typed:
          // A typed digit counts as a given in edit mode, and as a trial otherwise.
          cell.description = w.edit_mode ? kGiven : kTrial;
          break;
        case board::Role::Forced:
          cell.description = kForced;
          break;
        case board::Role::Solver:
          cell.description = kSolver;
          break;
        case board::Role::Plain:
          cell.description = kCommitted;
          break;
      }
    }
  }
}

// Claims keys only in edit mode and only one-character keys: digits 1 to 9, backspace, tab, and
// any code from kEscape to kDown.
bool gameUsesKey(const Fenster1& w, const std::string& key) {
  if (!w.edit_mode || key.size() != 1) return false;
  const char k = key[0];
  return (k >= '1' && k <= '9') || k == key_code::kBackspace || k == key_code::kTab ||
         (k >= key_code::kEscape && k <= key_code::kDown);
}

void install(Fenster1& w) {
  AccessibleGrid grid;
  grid.name = "Spielbrett";
  grid.rows = 9;
  grid.columns = 9;
  grid.cellRect = [](int row, int column) {
    const board::Rect r = board::interior(board::cellX(column), board::cellY(row));
    return AccessibleRect{r.x, r.y, r.width, r.height};
  };
  // These lambdas capture the window by reference, so they read its state at each call.
  grid.describe = [&w](AccessibleGridState& state) { describe(w, state); };
  grid.selected = [&w] {
    // A selection exists only when both glob_z and glob_s lie within 1 to 9; otherwise an empty
    // GridCell is returned.
    const bool selected = w.glob_z >= 1 && w.glob_z <= 9 && w.glob_s >= 1 && w.glob_s <= 9;
    return selected ? GridCell{w.glob_z, w.glob_s} : GridCell{};
  };
  Control* board = RuntimeControlReference(&w, control_name::kBoard);
  canvasAccessibleGridSetter(board, std::move(grid));
  controlAccessibleNameSetter(board, "Spielbrett");
  controlAccessibleNameSetter(RuntimeControlReference(&w, control_name::kMoveLog), "Zugprotokoll");

  windowGameKeysSetter(&w, [&w](const std::string& key) { return gameUsesKey(w, key); });
  for (int d = 1; d <= 9; ++d)
    controlAccessKeySetter(RuntimeControlReference(&w, control_name::digitButton(d)), Str(d));
  for (const AccessKey& k : kAccessKeys) controlAccessKeySetter(RuntimeControlReference(&w, k.button), k.key);
  spoken_steps::install(w);
}

}  // namespace accessible_board
