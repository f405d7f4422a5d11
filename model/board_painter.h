// The one painter of the board's cells, and the record of what each cell shows. Every member
// function of Fenster1 that paints a cell (the full repaint, a typed given, a trial digit, a
// forced digit, a cleared cell, the solver's search, the printed page) makes its drawing calls
// through a Painter, which keeps per cell the digit it drew last and the colour role it drew it
// in. The record is what the screen reader's board, the solver's redraw economy and the tests
// read: nothing reads the pixels back to learn what a cell shows.
//
// Every shape is drawn as the board's drawing rules ask: the window shown first, the pen set to
// 1 × 1 and the fore colour set before the shape; nothing is assumed from an earlier call.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/board.h"
#include "model/rule.h"
#include "toolkit/runtime.h"

namespace board {

// The colour a digit was drawn in, named by what draws it in that colour.
enum class Role : std::uint8_t {
  Plain,   // cur_Color: the full repaint and the printed page
  Typed,   // a given typed in entry mode, or the trial digit
  Forced,  // filled in by forced-move propagation
  Solver,  // the solver's grid
};

// The colour of a role; `plain` is the colour of Role::Plain (cur_Color).
constexpr Color colourOf(Role role, Color plain) {
  switch (role) {
    case Role::Typed:
      return kTypedDigit;
    case Role::Forced:
      return kForcedDigit;
    case Role::Solver:
      return kSolverDigit;
    case Role::Plain:
      break;
  }
  return plain;
}

// What a cell shows: a digit "1" to "9" in a role, or '0' for none (its inner area grey, or
// white before anything was drawn there).
struct DrawnCell {
  char digit = '0';
  Role role = Role::Plain;
  friend bool operator==(const DrawnCell&, const DrawnCell&) = default;
};

// The board's 81 cells in reading order: cell (row, column) at index cellNumber − 1.
struct DrawnBoard {
  std::array<DrawnCell, 81> cells{};
  DrawnCell& at(int row, int column) { return cells[index(row, column)]; }
  const DrawnCell& at(int row, int column) const { return cells[index(row, column)]; }
  static std::size_t index(int row, int column) { return static_cast<std::size_t>(rule::cellNumber(row, column) - 1); }
  friend bool operator==(const DrawnBoard&, const DrawnBoard&) = default;
};

// True for the characters drawn as a digit: "1" to "9".
constexpr bool isDigit(char c) { return c >= '1' && c <= '9'; }

class Painter {
 public:
  // Paints through `g` with the board's corner at (left, top), showing `window` as it goes,
  // and keeps `record` up to date (nullptr: nothing is recorded, as on the printed page).
  // `plain` is the colour of Role::Plain.
  Painter(Window* window, Graphics* g, DrawnBoard* record, Color plain, int left = 0, int top = 0)
      : window_(window), g_(g), record_(record), plain_(plain), left_(left), top_(top) {}

  // The cell as the full repaint draws it: its whole interior grey (frame and ring included),
  // then its digit, if the character is one, in the role's colour. The window is shown before
  // each shape and once more at the end.
  void repaint(int row, int column, char ch, Role role);
  // The inner area of the cell whose origin is (x0, y0) grey: whatever digit it showed is gone.
  // The selection frame around it stays.
  void clearInner(int x0, int y0);
  // The whole canvas grey (a new game): no cell shows anything.
  void clearCanvas();
  // The character drawn over what the cell shows, in the role's colour; a blank draws nothing.
  // The window is shown before and after.
  void put(int row, int column, char ch, Role role);

 protected:
  // Records what the cell shows now, where a record is kept.
  void note(int row, int column, DrawnCell cell) {
    if (record_ != nullptr && row >= 1 && row <= 9 && column >= 1 && column <= 9) record_->at(row, column) = cell;
  }
  // The cell's whole interior grey, as the full repaint begins a cell; its rectangle.
  Rect greyInterior(int row, int column);
  void setPen() {
    graphicsPenHeightSetter(g_, 1);
    graphicsPenWidthSetter(g_, 1);
  }

  Window* window_;
  Graphics* g_;
  DrawnBoard* record_;
  Color plain_;
  int left_;
  int top_;
};

// The search's painter: the solver's repaint in its own colour, one cell at a time, with the
// 81 cells found once in the raster, so that a step draws without looking anything up.
class SearchPainter final : public Painter {
 public:
  explicit SearchPainter(const Painter& painter) : Painter(painter) {}

  // The cell with the solver's full repaint: its interior grey and its digit, whatever the
  // record says; the cell is then known for paintSearchCell.
  void repaintForSearch(int row, int column, char ch);
  // The cell as the full repaint in the solver's colour would leave it, drawing only what
  // differs from the record: nothing when it shows the same, no grey when it is grey already.
  // Only for cells that repaintForSearch painted in this search (nothing else draws on the
  // board while a search runs). `ch` is "0" to "9". Returns whether it drew. Inlined into the
  // search, where it runs millions of times a second.
  [[gnu::always_inline]] bool paintSearchCell(std::size_t index, char ch) {
    DrawnCell& was = record_->cells[index];
    if (was.digit == ch) return false;  // the search draws every digit in its own colour
    RuntimeShowWindow(window_);
    graphicsPenHeightSetter(g_, 1);
    graphicsPenWidthSetter(g_, 1);
    if (was.digit != '0') {
      graphicsForeColorSetter(g_, kCellBackground);
      graphicsCellFill(g_, searchCells_[index]);
    }
    if (ch != '0') {
      graphicsForeColorSetter(g_, kSolverDigit);
      graphicsCellDrawDigit(g_, searchCells_[index], ch);
      was = {ch, Role::Solver};
    } else {
      was = {};
    }
    return true;
  }

 private:
  // The search's cells, found by repaintForSearch.
  std::array<GraphicsCell, 81> searchCells_{};
};

}  // namespace board
