// The cell painter: the drawing calls of each way a cell is painted, and the record they keep.
#include "model/board_painter.h"

namespace board {

// Fills interior(x0, y0), which starts one pixel inside the shared grid lines and is 29 pixels
// square, so the lines survive; for column 2 of a board at (0, 0) that is x = 31 to 59. Both
// repaint and repaintForSearch begin a cell here.
Rect Painter::greyInterior(int row, int column) {
  const Rect cell = interior(left_ + cellX(column), top_ + cellY(row));
  RuntimeShowWindow(window_);
  setPen();
  graphicsForeColorSetter(g_, kCellBackground);
  RuntimeGraphicsFillRect(g_, cell.x, cell.y, cell.width, cell.height);
  return cell;
}

// Only a drawn digit is recorded; any other character, '0' included, leaves the record empty to
// match the grey interior just painted.
void Painter::repaint(int row, int column, char ch, Role role) {
  greyInterior(row, column);
  const int x0 = left_ + cellX(column);
  const int y0 = top_ + cellY(row);
  if (isDigit(ch)) {
    RuntimeShowWindow(window_);
    setPen();
    graphicsForeColorSetter(g_, colourOf(role, plain_));
    RuntimeGraphicsDrawString(g_, std::string_view(&ch, 1), digitX(x0), digitY(y0), 0);
    note(row, column, {ch, role});
  } else {
    note(row, column, {});
  }
  RuntimeShowWindow(window_);
}

void Painter::clearInner(int x0, int y0) {
  RuntimeShowWindow(window_);
  setPen();
  graphicsForeColorSetter(g_, kCellBackground);
  // x0 and y0 are relative to the board's corner, and left_ and top_ are added here; the record is
  // cleared only at a cell origin, e.g. (60, 30) gives row 2, column 3.
  const Rect inner = innerArea(left_ + x0, top_ + y0);
  RuntimeGraphicsFillRect(g_, inner.x, inner.y, inner.width, inner.height);
  // The origin is a cell's (the framed cell's, 0, 0 before the first frame: cell 1, 1).
  if (x0 % kCellPitch == 0 && y0 % kCellPitch == 0) note(y0 / kCellPitch + 1, x0 / kCellPitch + 1, {});
}

// Paints the whole 272 × 278 canvas, the strip beyond the 271-pixel grid and the grid lines
// included, and resets every recorded cell to '0'.
void Painter::clearCanvas() {
  setPen();
  graphicsForeColorSetter(g_, kCellBackground);
  RuntimeGraphicsFillRect(g_, 0, 0, kCanvasWidth, kCanvasHeight);
  if (record_ != nullptr) *record_ = {};
}

// Draws over whatever the cell shows without clearing it first; for a character that is not a
// digit the record keeps its earlier entry.
void Painter::put(int row, int column, char ch, Role role) {
  RuntimeShowWindow(window_);
  setPen();
  graphicsForeColorSetter(g_, colourOf(role, plain_));
  RuntimeGraphicsDrawString(g_, std::string_view(&ch, 1), digitX(left_ + cellX(column)), digitY(top_ + cellY(row)), 0);
  if (isDigit(ch)) note(row, column, {ch, role});
  RuntimeShowWindow(window_);
}

// Stores the cell's interior rectangle and digit origin in searchCells_, so that paintSearchCell
// can later fill or draw the cell by its index alone.
void SearchPainter::repaintForSearch(int row, int column, char ch) {
  const Rect cell = greyInterior(row, column);
  const int x0 = left_ + cellX(column);
  const int y0 = top_ + cellY(row);
  const std::size_t index = DrawnBoard::index(row, column);
  searchCells_[index] = graphicsCellOf(g_, cell.x, cell.y, cell.width, cell.height, digitX(x0), digitY(y0));
  if (isDigit(ch)) {
    // greyInterior has just set the pen, so only the fore colour switches to the solver's.
    graphicsForeColorSetter(g_, kSolverDigit);
    graphicsCellDrawDigit(g_, searchCells_[index], ch);
    note(row, column, {ch, Role::Solver});
  } else {
    note(row, column, {});
  }
}

}  // namespace board
