// Puzzle entry: the open event, the key table of entry mode, writing givens.
#include "model/basic.h"
#include "model/board.h"
#include "model/control_names.h"
#include "model/fenster1.h"
#include "model/grid.h"
#include "toolkit/key_codes.h"
#include "toolkit/menu_ops.h"
#include "toolkit/runtime.h"

using namespace basic;
using namespace key_code;

namespace {

// Flushes the main window's drawing and shows it. Entry reaches the window through its class's
// one instance, where every other flush uses the window whose method runs: the game has one
// main window, so the two are the same.
void present() {
  Fenster1& main = Fenster1::instance();
  WindowForceUpdateFrontBuffer(&main);
  RuntimeShowWindow(&main);
}

}  // namespace

void Fenster1::Open() {
  enableMenuItems();
  for (int r = 1; r <= 9; ++r) {
    SetElem(org, r, std::string(grid::kEmptyRow));
    SetElem(feld, r, Elem(org, r));
    RuntimeBackgroundTask();
  }
  edit_mode = true;
  glob_z = 1;
  glob_s = 1;
  check_lines_and_rows();
  check_trios();
  controlEnabledSetter(RuntimeControlReference(this, control_name::kStartButton), true);
  input_field("");
}

bool Fenster1::KeyDown(const std::string& key) {
  input_field(key);
  return false;
}

bool Fenster1::input_field(const std::string& key) {
  if (!edit_mode) return false;

  draw_game();
  mark_square(glob_z, glob_s);
  present();
  controlEnabledSetter(RuntimeControlReference(this, control_name::kTestButton), false);
  controlEnabledSetter(RuntimeControlReference(this, control_name::kResetButton), false);

  // A digit is one character "1" to "9"; a longer text would make the row string longer.
  if (key.size() == 1 && key >= "1" && key <= "9") {
    const std::string candidates = ret_possible(glob_s, glob_z);
    if (InStr(candidates, key) != 0) {
      put_init_into_field(glob_s, glob_z, key);
      follow_selection();
    } else {
      RuntimeBeep();
    }
  } else if (!key.empty()) {
    const char code = key[0];
    bool moved = true;
    switch (code) {
      case kEscape:
        edit_mode = false;
        return true;
      case kLeft:
        glob_s = glob_s > 1 ? glob_s - 1 : 9;
        break;
      case kRight:
        glob_s = glob_s < 9 ? glob_s + 1 : 1;
        break;
      case kUp:
        glob_z = glob_z > 1 ? glob_z - 1 : 9;
        break;
      case kDown:
        glob_z = glob_z < 9 ? glob_z + 1 : 1;
        break;
      case kTab:
        if (glob_s < 9) {
          glob_s = glob_s + 1;
        } else {
          glob_s = 1;
          glob_z = glob_z < 9 ? glob_z + 1 : 1;
        }
        break;
      case kBackspace:
        moved = false;
        put_init_into_field(glob_s, glob_z, "0");
        follow_selection();
        break;
      default:
        moved = false;
        break;
    }
    if (moved) {
      mark_square(glob_z, glob_s);
      follow_selection();
    }
  }

  present();
  return false;
}

void Fenster1::follow_selection() {
  // The digit buttons offer the digits possible in the selected cell, wherever the keys took
  // it or whatever they wrote there: none on a filled cell. ret_possible sets them.
  if (glob_z >= 1 && glob_s >= 1) ret_possible(glob_s, glob_z);
}

void Fenster1::put_init_into_field(int column, int row, const std::string& digit) {
  // Only a cell of the board takes a given, and only one character "0" to "9": anything else
  // would write a row that holds no cells or break the row string's length of 10.
  if (column < 1 || column > 9 || row < 1 || row > 9) return;
  if (digit.size() != 1 || digit[0] < '0' || digit[0] > '9') return;

  grid::setCell(org[static_cast<std::size_t>(row)], column, digit[0]);
  feld[static_cast<std::size_t>(row)] = org[static_cast<std::size_t>(row)];
  check_lines_and_rows();
  check_trios();

  // The framed cell's inner area is cleared and the digit drawn at the cell given: the keys
  // keep the two the same cell.
  board::Painter cells = painter();
  cells.clearInner(glob_x, glob_y);
  cells.put(row, column, digit == "0" ? ' ' : digit[0], board::Role::Typed);
}
