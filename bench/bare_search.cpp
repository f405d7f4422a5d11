// The bare search: the solver's order of cells and candidates on a plain array of cells.
#include "bench/bare_search.h"

#include <array>
#include <cstdint>

#include "model/rule.h"

namespace bench {

namespace {

struct Search {
  std::array<char, 81> grid{};
  std::array<std::string, 81> candidates;
  long long steps = 0;
  bool solved = false;

  // For each cell, the 27 cells of its row, its column and its box as the rule lists them (so
  // the cell itself, and the cells its box shares with its row or column, come more than once),
  // as indices into `grid`: a flat table where the game's check reads its row string and the
  // cell's 20 peers.
  std::array<std::array<std::uint8_t, 27>, 81> unitCells{};

  Search() {
    for (int n = 1; n <= 81; ++n) {
      const rule::Cell c = rule::cellNumbered(n);
      std::size_t k = 0;
      for (const rule::Unit* unit : rule::unitsOf(c.row, c.column)) {
        for (const rule::Cell& other : unit->cells) {
          unitCells[static_cast<std::size_t>(n - 1)][k++] =
              static_cast<std::uint8_t>(rule::cellNumber(other.row, other.column) - 1);
        }
      }
    }
  }

  bool allowed(int cell, char digit) const {
    for (const std::uint8_t other : unitCells[static_cast<std::size_t>(cell)]) {
      if (grid[other] == digit) return false;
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
