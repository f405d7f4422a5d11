// The bare search: the solver's order of cells and candidates on a plain array of cells.
#include "bench/bare_search.h"

#include <array>

#include "model/rule.h"

namespace bench {

namespace {

struct Search {
  std::array<char, 81> grid{};
  std::array<std::string, 81> candidates;
  long long steps = 0;
  bool solved = false;

  static char& at(std::array<char, 81>& g, const rule::Cell& c) {
    return g[static_cast<std::size_t>(rule::cellNumber(c.row, c.column) - 1)];
  }

  // Whether the digit is in none of the three units of the cell, read cell by cell as the
  // game's rule check reads them.
  bool allowed(int cell, char digit) {
    const rule::Cell c = rule::cellOf(cell + 1);
    for (const rule::Unit* unit : rule::unitsOf(c.row, c.column)) {
      for (const rule::Cell& other : unit->cells) {
        if (at(grid, other) == digit) return false;
      }
    }
    return true;
  }

  void visit(int cell) {
    const auto at = static_cast<std::size_t>(cell);
    if (candidates[at].empty()) return;
    if (grid[at] != '0') {
      ++steps;
      if (cell == 80) {
        solved = true;
      } else {
        visit(cell + 1);
      }
      return;
    }
    for (const char digit : candidates[at]) {
      if (!allowed(cell, digit)) continue;
      grid[at] = digit;
      ++steps;
      if (cell == 80) {
        solved = true;
        return;
      }
      visit(cell + 1);
      if (solved) return;
      grid[at] = '0';
      ++steps;
    }
  }
};

}  // namespace

BareResult bareSearch(const std::string& puzzle) {
  Search s;
  for (std::size_t i = 0; i < 81 && i < puzzle.size(); ++i) s.grid[i] = puzzle[i];
  for (int cell = 0; cell < 81; ++cell) {
    const auto at = static_cast<std::size_t>(cell);
    if (s.grid[at] != '0') {
      s.candidates[at] = std::string(1, s.grid[at]);
      continue;
    }
    for (char d = '1'; d <= '9'; ++d) {
      if (s.allowed(cell, d)) s.candidates[at] += d;
    }
  }
  s.visit(0);
  BareResult result;
  result.solved = s.solved;
  result.steps = s.steps;
  if (s.solved) result.cells.assign(s.grid.begin(), s.grid.end());
  return result;
}

}  // namespace bench
