// Forced-move propagation: one pass over the working grid that fills every cell with exactly
// one possible digit, in green, and stops at the first cell with none.
#include "model/basic.h"
#include "model/board.h"
#include "model/control_names.h"
#include "model/fenster1.h"
#include "model/grid.h"
#include "toolkit/runtime.h"

using namespace basic;

bool Fenster1::find_uniques() {
  bool wrote = false;
  for (int i = 1; i <= 9; ++i) {
    for (int j = 1; j <= 9; ++j) {
      if (grid::cellAt(feld[static_cast<std::size_t>(i)], j) == '0') {
        const std::string candidates = candidates_from_sets(j, i, BoxBy::MissingSet);
        if (candidates.empty()) {
          RuntimeMsgBox("Ein Fehler bei Zeile " + Str(i) + " Spalte " + Str(j));
          return false;  // cells written earlier in this pass stay
        }
        if (candidates.size() == 1) {
          wrote = true;
          painter().put(i, j, candidates[0], board::Role::Forced);
          grid::setCell(feld[static_cast<std::size_t>(i)], j, candidates[0]);
          check_lines_and_rows();
          check_trios();
        }
      }
      RuntimeBackgroundTask();
    }
    RuntimeBackgroundTask();
  }
  return wrote;
}
