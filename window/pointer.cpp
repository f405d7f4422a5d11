// Pointer input on the board: a click selects a cell, the pointer's tooltip shows candidates.
#include "model/basic.h"
#include "model/board.h"
#include "model/control_names.h"
#include "model/fenster1.h"
#include "model/grid.h"
#include "toolkit/runtime.h"

using namespace basic;

namespace {

// The row or column of a canvas coordinate: 30-pixel cells, the strip right of and below the
// grid counts as the last cell. Coordinates never fall below the canvas, and a stray negative
// one still names the first cell rather than a row that does not exist.
int lineOfPixel(int pixel) {
  const int n = static_cast<int>(pixel / static_cast<double>(board::kCellPitch) + 1);
  if (n > 9) return 9;
  if (n < 1) return 1;
  return n;
}

// The candidate string of a cell, like ret_possible but without touching the buttons.
std::string candidatesOf(const Fenster1& w, int row, int column) {
  if (grid::cellAt(w.feld[static_cast<std::size_t>(row)], column) != '0') return "Fehler";
  return w.candidates_from_sets(column, row, Fenster1::BoxBy::Cells);
}

}  // namespace

bool Fenster1::Canvas1_MouseDown(int x, int y) {
  const int row = lineOfPixel(y);
  const int column = lineOfPixel(x);
  const std::string s = candidatesOf(*this, row, column);
  if (glob_z != 0 && glob_s != 0 && s != "Fehler") {
    reset_field();  // a pending trial is thrown back
    glob_z = 0;
    glob_s = 0;
    draw_numbers();
  }
  activate_beavels(s);
  if (s != "Fehler") {
    mark_square(row, column);
    glob_z = row;
    glob_s = column;
  }
  return false;
}

void Fenster1::Canvas1_MouseMove(int x, int y) {
  const std::string s = candidatesOf(*this, lineOfPixel(y), lineOfPixel(x));
  controlHelpTagSetter(RuntimeControlReference(this, control_name::kBoard),
                       s == "Fehler" ? std::string() : "Hier geht " + s);
}
