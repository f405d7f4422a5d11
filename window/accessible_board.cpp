// The board's accessible table: names, descriptions and the focused cell, from the game's state
// and the colours the board shows.
#include "window/accessible_board.h"

#include <cstdint>

#include "model/basic.h"
#include "model/board.h"
#include "model/control_names.h"
#include "model/fenster1.h"
#include "model/grid.h"
#include "model/rule.h"
#include "toolkit/runtime.h"

using namespace basic;

namespace accessible_board {

namespace {

// The colour roles a digit is drawn in, in the order a cell's pixels are told apart.
enum class Role { None, Typed, Forced, Solver, Plain };

// The colour role of the digit that the cell with origin (x0, y0) shows: the first device pixel
// of its inner area (the frame lies outside it) in a digit's colour. Only the digit is drawn
// there, on the cell background.
Role shownRole(const Raster& raster, Color plain, int x0, int y0) {
  const board::Rect inner = board::innerArea(x0, y0);
  const std::uint32_t* pixels = raster.data();
  const std::uint32_t background = Raster::argb(board::kCellBackground);
  const auto width = static_cast<std::size_t>(raster.deviceWidth());
  for (int y = raster.deviceY(inner.y); y < raster.deviceY(inner.y + inner.height); ++y) {
    for (int x = raster.deviceX(inner.x); x < raster.deviceX(inner.x + inner.width); ++x) {
      const std::uint32_t p = pixels[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)];
      if (p == background) continue;
      if (p == Raster::argb(board::kTypedDigit)) return Role::Typed;
      if (p == Raster::argb(board::kForcedDigit)) return Role::Forced;
      if (p == Raster::argb(board::kSolverDigit)) return Role::Solver;
      if (p == Raster::argb(plain) || p == Raster::argb(board::kGrid)) return Role::Plain;
    }
  }
  return Role::None;
}

bool enabled(const Fenster1& w, std::string_view name) {
  const Control* c = w.control(name);
  return c != nullptr && c->enabled;
}

}  // namespace

std::string cellName(int row, int column, char digit) {
  std::string name = "Zeile " + Str(row) + ", Spalte " + Str(column) + ": ";
  if (digit >= '1' && digit <= '9') return name + digit;
  return name + "leer";
}

std::string emptyDescription(const std::string& candidates) {
  if (candidates.empty()) return "Hier geht keine Ziffer";
  std::string text = "Hier geht";
  for (char d : candidates) (text += ' ') += d;
  return text;
}

void describe(const Fenster1& w, AccessibleGridState& state) {
  state.cells.assign(81, {});
  auto* canvas = dynamic_cast<Canvas*>(w.control(control_name::kBoard));
  const Raster* raster = canvas != nullptr ? canvas->raster() : nullptr;
  // A trial digit shown and not yet tested lives only on the screen and in glob_probe, while
  // "Test" can act on it.
  const bool untestedTrial = !w.edit_mode && enabled(w, control_name::kTestButton);
  for (int row = 1; row <= 9; ++row) {
    const std::string& line = w.feld[static_cast<std::size_t>(row)];
    for (int column = 1; column <= 9; ++column) {
      AccessibleCellText& cell = state.cells[static_cast<std::size_t>(rule::cellNumber(row, column) - 1)];
      char digit = grid::cellAt(line, column);
      const bool trialHere = untestedTrial && row == w.glob_z && column == w.glob_s && digit == '0';
      if (trialHere) digit = static_cast<char>('0' + w.glob_probe);
      cell.name = cellName(row, column, digit);
      if (digit < '1' || digit > '9') {
        cell.description = emptyDescription(w.candidates_from_sets(column, row, Fenster1::BoxBy::Cells));
        continue;
      }
      if (trialHere) {
        cell.description = kTrialUntested;
        continue;
      }
      const Role role =
          raster != nullptr ? shownRole(*raster, w.cur_Color, board::cellX(column), board::cellY(row)) : Role::None;
      switch (role) {
        case Role::Typed:
          cell.description = w.edit_mode ? kGiven : kTrial;
          break;
        case Role::Forced:
          cell.description = kForced;
          break;
        case Role::Solver:
          cell.description = kSolver;
          break;
        case Role::Plain:
          cell.description = kCommitted;
          break;
        case Role::None:
          cell.description = kDigit;
          break;
      }
    }
  }
  const bool selected = w.glob_z >= 1 && w.glob_z <= 9 && w.glob_s >= 1 && w.glob_s <= 9;
  state.focusRow = selected ? w.glob_z : 0;
  state.focusColumn = selected ? w.glob_s : 0;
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
  grid.describe = [&w](AccessibleGridState& state) { describe(w, state); };
  Control* board = RuntimeControlReference(&w, control_name::kBoard);
  canvasAccessibleGridSetter(board, std::move(grid));
  controlAccessibleNameSetter(board, "Spielbrett");
  controlAccessibleNameSetter(RuntimeControlReference(&w, control_name::kMoveLog), "Zugprotokoll");
}

}  // namespace accessible_board
