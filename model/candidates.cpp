// The missing-digit sets of every row, column and box, the candidate string of a cell, the
// enabling of the digit buttons from it, and the test for a full board.
#include "model/basic.h"
#include "model/control_names.h"
#include "model/fenster1.h"
#include "model/grid.h"
#include "model/rule.h"
#include "toolkit/runtime.h"

using namespace basic;

// For each i, collects the digits 1 to 9 absent from row i and from column i of feld, in ascending
// order: a row holding 5, 3 and 9 gives "124678". The column is gathered cell by cell through
// rule::column, and the row is searched as its whole string.
void Fenster1::check_lines_and_rows() {
  for (int i = 1; i <= 9; ++i) {
    std::string column;
    for (const rule::Cell& cell : rule::column(i).cells) {
      column += feld[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)];
      RuntimeBackgroundTask();
    }
    const std::string& row = feld[static_cast<std::size_t>(i)];  // the whole row string: a digit in the pad counts
    std::string rowResult;
    std::string columnResult;
    for (int k = 1; k <= 9; ++k) {
      const std::string digit = Str(k);
      if (InStr(row, digit) == 0) rowResult += digit;
      if (InStr(column, digit) == 0) columnResult += digit;
      RuntimeBackgroundTask();
    }
    SetElem(pos_zeile, i, std::move(rowResult));
    SetElem(pos_spalte, i, std::move(columnResult));
    RuntimeBackgroundTask();
  }
}

// Keeps each box's nine cell characters in all_trios and its missing digits in pos_trio;
// candidates_from_sets reads one or the other by BoxBy, so both are rewritten together after feld
// changes.
void Fenster1::check_trios() {
  for (int b = 1; b <= 9; ++b) {
    std::string box;  // its cells row by row, each row from left to right
    for (const rule::Cell& cell : rule::box(b).cells) {
      box += feld[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)];
    }
    std::string missing;
    for (int k = 1; k <= 9; ++k) {
      const std::string digit = Str(k);
      if (InStr(box, digit) == 0) missing += digit;
      RuntimeBackgroundTask();
    }
    SetElem(all_trios, b, box);
    SetElem(pos_trio, b, std::move(missing));
    RuntimeBackgroundTask();
  }
}

// Keeps the row set's digits that the column set also holds, then filters by the box: with
// MissingSet a digit must be in pos_trio, with Cells it must be absent from all_trios. Row set
// "1247", column set "247" and box cells holding a 4 give "27".
std::string Fenster1::candidates_from_sets(int column, int row, BoxBy box) const {
  std::string kept;
  for (char d : Elem(pos_zeile, row)) {
    if (InStr(Elem(pos_spalte, column), std::string_view(&d, 1)) != 0) kept += d;
    RuntimeBackgroundTask();
  }
  const bool byMissingSet = box == BoxBy::MissingSet;
  const std::string& boxText = Elem(byMissingSet ? pos_trio : all_trios, rule::boxOf(row, column));
  std::string result;
  for (char d : kept) {
    if ((InStr(boxText, std::string_view(&d, 1)) != 0) == byMissingSet) result += d;
    RuntimeBackgroundTask();
  }
  return result;
}

// A filled cell yields "Fehler", which activate_beavels treats like an empty set, so every digit
// button ends up disabled.
std::string Fenster1::ret_possible(int column, int row) {
  const std::string result = grid::cellAt(feld[static_cast<std::size_t>(row)], column) != '0'
                                 ? "Fehler"
                                 : candidates_from_sets(column, row, BoxBy::Cells);
  activate_beavels(result);
  return result;
}

// Disables all nine digit buttons and the Test, Take and Reset buttons first, then enables only
// the digits named in s; any character outside 1 to 9 is skipped.
void Fenster1::activate_beavels(const std::string& s) {
  for (int d = 1; d <= 9; ++d) controlEnabledSetter(RuntimeControlReference(this, control_name::digitButton(d)), false);
  for (const std::string_view name :
       {control_name::kTestButton, control_name::kTakeButton, control_name::kResetButton}) {
    controlEnabledSetter(RuntimeControlReference(this, name), false);
  }
  if (s.empty() || s == "Fehler") return;
  for (char c : s) {
    const long value = Val(std::string_view(&c, 1));
    if (value >= 1 && value <= 9)
      controlEnabledSetter(RuntimeControlReference(this, control_name::digitButton(static_cast<int>(value))), true);
    RuntimeBackgroundTask();
  }
}

// Checks only that no cell is empty, not that the digits keep the rules; while the board stays
// full, every call announces the win again.
void Fenster1::check_won() {
  bool full = true;
  for (int r = 1; r <= 9; ++r) {
    if (InStr(2, feld[static_cast<std::size_t>(r)], "0") != 0) full = false;  // from position 2: the pad is skipped
    RuntimeBackgroundTask();
  }
  if (!full) return;
  RuntimeBeep();
  RuntimeMsgBox("Herzlichen Glückwunsch! Sie haben das Spiel gelöst!");
}
