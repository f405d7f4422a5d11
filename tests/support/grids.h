// Grids that many tests start from, and the texts of the files that hold a grid, written once.
// Only the standard library: the end-to-end tests, which do not link the game, use it too.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace test_grids {

using Rows = std::vector<std::string>;

// The smallest solution of the empty grid in row-major order. Its box b reads like its row b.
inline const Rows kSolved = {"123456789", "456789123", "789123456", "214365897", "365897214",
                             "897214365", "531642978", "642978531", "978531642"};

// Nine rows of nine cells from 81 cells in reading order, and the 81 cells of nine rows.
inline Rows rowsOf(const std::string& cells) {
  Rows rows;
  for (std::size_t r = 0; r < 9; ++r) rows.push_back(cells.substr(r * 9, 9));
  return rows;
}
inline std::string line(const Rows& rows) {
  std::string s;
  for (const std::string& r : rows) s += r;
  return s;
}

// A game file of nine rows: each a "0" pad, then its nine cells ("." written as "0"), then `end`.
inline std::string gameFile(const Rows& rows, const std::string& end = "\r") {
  std::string s;
  for (std::string r : rows) {
    for (char& c : r) c = c == '.' ? '0' : c;
    s += "0" + r + end;
  }
  return s;
}
inline std::string gameFile(const std::string& cells) { return gameFile(rowsOf(cells)); }

// The grid as nine lines of text, the cells as they are, each line ended by `end`: `bar` between
// the boxes of a row, and the line `band` between the bands of three rows (none when empty).
inline std::string framed(const Rows& rows, const std::string& end, const std::string& bar = "|",
                          const std::string& band = "---+---+---") {
  std::string s;
  for (std::size_t r = 0; r < 9; ++r) {
    if (!band.empty() && (r == 3 || r == 6)) s += band + end;
    s += rows[r].substr(0, 3) + bar + rows[r].substr(3, 3) + bar + rows[r].substr(6, 3) + end;
  }
  return s;
}

}  // namespace test_grids
