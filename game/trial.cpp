// Trial digits: try a digit, "Test" what it forces, take it with "Nehmen" or throw it back.
#include "model/basic.h"
#include "model/board.h"
#include "model/control_names.h"
#include "model/fenster1.h"
#include "model/grid.h"
#include "toolkit/runtime.h"

using namespace basic;

namespace {

bool onBoard(int row, int column) { return row >= 1 && row <= 9 && column >= 1 && column <= 9; }

// Whether the digit can be the trial of the selected cell: a trial belongs in an empty cell of
// the working grid, since on a filled one "Test" would write over a committed digit.
bool fitsSelectedCell(const Fenster1& w, int digit) {
  return digit >= 1 && digit <= 9 && onBoard(w.glob_z, w.glob_s) &&
         grid::cellAt(w.feld[static_cast<std::size_t>(w.glob_z)], w.glob_s) == '0';
}

}  // namespace

void Fenster1::put_probe_into_field(int digit) {
  if (!fitsSelectedCell(*this, digit)) {
    RuntimeBeep();
    return;
  }
  glob_probe = digit;
  painter().put(glob_z, glob_s, static_cast<char>('0' + glob_probe), board::Role::Typed);
  controlEnabledSetter(RuntimeControlReference(this, control_name::kTestButton), true);
  controlEnabledSetter(RuntimeControlReference(this, control_name::kResetButton), true);
}

int Fenster1::untested_trial() const {
  if (edit_mode || !fitsSelectedCell(*this, glob_probe)) return 0;
  const board::DrawnCell& shown = drawn.at(glob_z, glob_s);
  return shown.role == board::Role::Typed && shown.digit == '0' + glob_probe ? glob_probe : 0;
}

void Fenster1::BevelButton10_Action() {
  // Only the trial shown can be tested, and only while its cell is still empty: a grid loaded
  // meanwhile may have filled it.
  if (!fitsSelectedCell(*this, glob_probe)) {
    RuntimeBeep();
    return;
  }
  activate_beavels("");
  grid::setCell(feld[static_cast<std::size_t>(glob_z)], glob_s, static_cast<char>('0' + glob_probe));
  controlEnabledSetter(RuntimeControlReference(this, control_name::kTakeButton), false);
  controlEnabledSetter(RuntimeControlReference(this, control_name::kResetButton), false);
  check_lines_and_rows();
  check_trios();
  while (find_uniques()) RuntimeBackgroundTask();  // find_uniques keeps the sets current itself
  controlEnabledSetter(RuntimeControlReference(this, control_name::kTakeButton), true);
  controlEnabledSetter(RuntimeControlReference(this, control_name::kResetButton), true);
  check_won();
}

void Fenster1::BevelButton11_Action() {
  if (Undo_Counter < 0 || Undo_Counter >= kHistorySlots) {
    RuntimeBeep();  // no slot left for the position before this move
    return;
  }
  SetElem(Undo_Memory, Undo_Counter, grid::snapshotOf(org));
  for (int r = 1; r <= 9; ++r) {
    SetElem(org, r, Elem(feld, r));
    RuntimeBackgroundTask();
  }
  const int move = Undo_Counter;
  Undo_Counter = Undo_Counter + 1;
  Control* log = RuntimeControlReference(this, control_name::kMoveLog);
  editTextSetter(log, editTextGetter(log) + "Zug Nr. " + Str(move) + ": " + Str(glob_probe) + " auf Zeile " +
                          Str(glob_z) + ", Spalte " + Str(glob_s) + "\r");
  glob_z = 0;
  glob_s = 0;
  controlEnabledSetter(RuntimeControlReference(this, control_name::kTakeButton), false);
  controlEnabledSetter(RuntimeControlReference(this, control_name::kResetButton), false);
}

void Fenster1::reset_field() {
  controlEnabledSetter(RuntimeControlReference(this, control_name::kTestButton), false);
  controlEnabledSetter(RuntimeControlReference(this, control_name::kTakeButton), false);
  controlEnabledSetter(RuntimeControlReference(this, control_name::kResetButton), false);
  painter().clearInner(glob_x, glob_y);
  for (int r = 1; r <= 9; ++r) {
    SetElem(feld, r, Elem(org, r));
    RuntimeBackgroundTask();
  }
  check_lines_and_rows();
  check_trios();
}

void Fenster1::BevelButton12_Action() {
  reset_field();
  draw_numbers();
  activate_beavels("");
}
