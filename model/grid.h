// The grid as row strings, and the one place where its rows are made. A row string is always
// ten characters "0" to "9": position 1 the pad, the cell of column c at position c + 1, "0" for
// an empty cell. Every row of feld, org, a history snapshot and the solver's grid is made here:
// from the empty row, from nine cells, from the snapshot of a history slot or of a file the
// puzzle reader read (which takes a game file's rows only when isRow holds), by writing one cell
// of a row, or as a copy of such a row. So no other code needs to handle a row of another length.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

using StringArray = std::vector<std::string>;

namespace grid {

inline constexpr std::size_t kRowLength = 10;
inline constexpr std::string_view kEmptyRow = "0000000000";

// The nine rows of a grid, row 1 first.
using Rows = std::array<std::string, 9>;

// Whether s is a row string: ten characters, each "0" to "9".
inline bool isRow(std::string_view s) {
  if (s.size() != kRowLength) return false;
  for (const char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// The row string of nine cells "0" to "9" (column 1 first): the pad, then the cells.
inline std::string rowOfCells(std::string_view cells) { return "0" + std::string(cells); }

// A grid array, elements 0 to 10, whose rows 1 to 9 are empty rows: so from the moment the
// window object exists, every row of its grids is a row string.
inline StringArray newGrid() {
  StringArray g(11);
  for (std::size_t r = 1; r <= 9; ++r) g[r] = kEmptyRow;
  return g;
}

// Writes the cell of column c (1 to 9) of a row string in place, at index c behind the pad, so
// the row keeps its ten characters.
inline void setCell(std::string& row, int column, char digit) { row[static_cast<std::size_t>(column)] = digit; }

// The cell of column c of a row string.
inline char cellAt(const std::string& row, int column) { return row[static_cast<std::size_t>(column)]; }

// A history snapshot: the nine row strings joined, 90 characters; and its rows back.
inline std::string snapshotOf(const StringArray& from) {
  std::string s;
  for (std::size_t r = 1; r <= 9; ++r) s += from[r];
  return s;
}
inline Rows rowsOfSnapshot(std::string_view snapshot) {
  Rows rows;
  for (std::size_t r = 0; r < 9; ++r) rows[r] = std::string(snapshot.substr(r * kRowLength, kRowLength));
  return rows;
}

}  // namespace grid
