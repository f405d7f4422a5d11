// The solver's search with nothing drawn and no yield: the baseline that shows what drawing
// costs the search, measured in the same run as the real one.
#pragma once

#include <string>

namespace bench {

struct BareResult {
  bool solved = false;
  std::string cells;    // the 81 cells of the grid found, when solved
  long long steps = 0;  // where the real search repaints: each placement, removal and settled cell passed
};

// Searches the puzzle (81 characters "0" to "9") as "Lösen" does: the cells in reading order,
// the candidates of each open cell computed from the givens and tried in ascending order, each
// tested against the grid of the moment, and the search ends at the first solution.
BareResult bareSearch(const std::string& puzzle);

}  // namespace bench
