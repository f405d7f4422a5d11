// Board rendering: the grid lines, the digits of the working grid on grey cells, and the
// selection frame, with the geometry and colours of model/board.h; the cells through the painter.
#include "model/board.h"
#include "model/board_painter.h"
#include "model/control_names.h"
#include "model/fenster1.h"
#include "toolkit/runtime.h"

// Walks 81 cell outlines: i picks the column through cellX and j the row through cellY, each
// shifted by left and top. The pen size and colour are set again for every cell. The loop yields
// to the runtime after each cell and after each column.
void Fenster1::draw_grid(Graphics* g, int left, int top) {
  for (int i = 1; i <= 9; ++i) {
    for (int j = 1; j <= 9; ++j) {
      RuntimeShowWindow(this);
      graphicsPenHeightSetter(g, 1);
      graphicsPenWidthSetter(g, 1);
      graphicsForeColorSetter(g, board::kGrid);
      const board::Rect cell = board::gridOutline(left + board::cellX(i), top + board::cellY(j));
      RuntimeGraphicsDrawRect(g, cell.x, cell.y, cell.width, cell.height);
      RuntimeBackgroundTask();
    }
    RuntimeBackgroundTask();
  }
}

void Fenster1::draw_game() {
  // The grid is drawn with no offset, directly onto the board canvas's graphics.
  draw_grid(canvasGraphicsGetter(RuntimeControlReference(this, control_name::kBoard)), 0, 0);
  RuntimeShowWindow(this);
}

// Each painter shares the window's drawn record and current colour. Painters made on separate
// calls therefore see one state.
board::Painter Fenster1::painter() {
  return board::Painter(this, canvasGraphicsGetter(RuntimeControlReference(this, control_name::kBoard)), &drawn,
                        cur_Color);
}

void Fenster1::draw_numbers() {
  board::Painter cells = painter();
  for (int i = 1; i <= 9; ++i) {
    const std::string& row = feld[static_cast<std::size_t>(i)];
    for (int c = 1; c <= 9; ++c) {  // the pad is never drawn
      // Every cell is repainted in the plain role. Index 0 of each row string is skipped because c
      // starts at 1.
      cells.repaint(i, c, row[static_cast<std::size_t>(c)], board::Role::Plain);
      RuntimeBackgroundTask();
    }
    RuntimeBackgroundTask();
  }
}

// glob_x and glob_y hold the pixel origin of the framed cell, unlike glob_z and glob_s, which hold
// its row and column. The old frame is painted over in the white ring colour first, then the new
// one is drawn and its origin stored.
void Fenster1::mark_square(int row, int column) {
  Graphics* g = canvasGraphicsGetter(RuntimeControlReference(this, control_name::kBoard));
  RuntimeShowWindow(this);
  graphicsPenHeightSetter(g, 1);
  graphicsPenWidthSetter(g, 1);
  graphicsForeColorSetter(g, board::kWhiteRing);
  const board::Rect previous = board::interior(glob_x, glob_y);  // paints the previous frame white
  RuntimeGraphicsDrawRect(g, previous.x, previous.y, previous.width, previous.height);
  RuntimeShowWindow(this);
  graphicsPenHeightSetter(g, 1);
  graphicsPenWidthSetter(g, 1);
  graphicsForeColorSetter(g, board::kSelectionFrame);
  const int x0 = board::cellX(column);
  const int y0 = board::cellY(row);
  const board::Rect frame = board::interior(x0, y0);
  RuntimeGraphicsDrawRect(g, frame.x, frame.y, frame.width, frame.height);
  glob_x = x0;
  glob_y = y0;
}
