// The bare search: the solver's order of cells and candidates on a plain array of cells.
#include "bench/bare_search.h"

#include <array>

namespace bench {

namespace {

struct Search {
  std::array<char, 81> grid{};
  std::array<std::string, 81> candidates;
  long long steps = 0;
  bool solved = false;

  bool allowed(int cell, char digit) const {
    const int row = cell / 9;
    const int column = cell % 9;
    for (int k = 0; k < 9; ++k) {
      if (grid[static_cast<std::size_t>(row * 9 + k)] == digit || grid[static_cast<std::size_t>(k * 9 + column)] == digit) {
        return false;
      }
    }
    const int top = row / 3 * 3;
    const int left = column / 3 * 3;
    for (int r = top; r < top + 3; ++r) {
      for (int c = left; c < left + 3; ++c) {
        if (grid[static_cast<std::size_t>(r * 9 + c)] == digit) return false;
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
