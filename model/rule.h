// The Sudoku rule as data: which cells see each other. The 27 units (nine rows, nine columns,
// nine boxes) and, for each cell, the unit of each kind it lies in and its 20 peers, the other
// cells of those units. Everything that needs the rule reads it here: the missing-digit sets,
// the candidate strings, the solver's search, the benchmark and the puzzle checks.
//
// Rows, columns, boxes and cells count from 1, as everywhere in the game: boxes 1 to 9 row by
// row, cell number n = 9 × (row − 1) + column (1 to 81, reading order).
#pragma once

#include <array>
#include <string_view>

namespace rule {

struct Cell {
  int row = 0;
  int column = 0;
};

enum class Kind { Row, Column, Box };

// A unit: its kind, its number within the kind (1 to 9), its nine cells in reading order.
struct Unit {
  Kind kind = Kind::Row;
  int number = 0;
  std::array<Cell, 9> cells{};
};

// The one formula of the box of a cell; everything else about boxes is derived from it below.
constexpr int boxOf(int row, int column) { return 3 * ((row - 1) / 3) + (column - 1) / 3 + 1; }

// The cells numbered 1 to 81 in reading order, and the cell of a number.
constexpr int cellNumber(int row, int column) { return 9 * (row - 1) + column; }
constexpr Cell cellNumbered(int n) { return {(n - 1) / 9 + 1, (n - 1) % 9 + 1}; }

namespace detail {

constexpr std::array<Unit, 27> makeUnits() {
  std::array<Unit, 27> units{};
  std::array<int, 27> filled{};
  for (int k = 0; k < 9; ++k) {
    units[static_cast<std::size_t>(k)] = {Kind::Row, k + 1, {}};
    units[static_cast<std::size_t>(9 + k)] = {Kind::Column, k + 1, {}};
    units[static_cast<std::size_t>(18 + k)] = {Kind::Box, k + 1, {}};
  }
  for (int n = 1; n <= 81; ++n) {  // in reading order, so that every unit lists its cells so
    const Cell c = cellNumbered(n);
    for (const int u : {c.row - 1, 9 + c.column - 1, 18 + boxOf(c.row, c.column) - 1}) {
      const auto at = static_cast<std::size_t>(u);
      units[at].cells[static_cast<std::size_t>(filled[at]++)] = c;
    }
  }
  return units;
}

constexpr std::array<std::array<Cell, 20>, 82> makePeers() {
  std::array<std::array<Cell, 20>, 82> peers{};
  for (int n = 1; n <= 81; ++n) {
    const Cell c = cellNumbered(n);
    std::size_t count = 0;
    for (int m = 1; m <= 81; ++m) {  // in reading order
      const Cell p = cellNumbered(m);
      if (m == n) continue;
      if (p.row == c.row || p.column == c.column || boxOf(p.row, p.column) == boxOf(c.row, c.column)) {
        peers[static_cast<std::size_t>(n)][count++] = p;
      }
    }
  }
  return peers;
}

inline constexpr std::array<Unit, 27> kUnits = makeUnits();
inline constexpr std::array<std::array<Cell, 20>, 82> kPeers = makePeers();

}  // namespace detail

// All 27 units: rows 1 to 9, then columns 1 to 9, then boxes 1 to 9.
constexpr const std::array<Unit, 27>& units() { return detail::kUnits; }

// The unit of a kind and number (1 to 9).
constexpr const Unit& unit(Kind kind, int number) {
  return detail::kUnits[static_cast<std::size_t>(9 * static_cast<int>(kind) + number - 1)];
}
constexpr const Unit& row(int r) { return unit(Kind::Row, r); }
constexpr const Unit& column(int c) { return unit(Kind::Column, c); }
constexpr const Unit& box(int b) { return unit(Kind::Box, b); }

// The three units of the cell at (row, column): its row, its column and its box.
constexpr std::array<const Unit*, 3> unitsOf(int r, int c) { return {&row(r), &column(c), &box(boxOf(r, c))}; }

// The 20 cells that share a unit with the cell at (row, column), in reading order.
constexpr const std::array<Cell, 20>& peers(int r, int c) {
  return detail::kPeers[static_cast<std::size_t>(cellNumber(r, c))];
}

// The German name of a unit's kind, as messages name it: "Zeile", "Spalte", "Block".
constexpr std::string_view kindName(Kind kind) {
  return kind == Kind::Row ? "Zeile" : kind == Kind::Column ? "Spalte" : "Block";
}

}  // namespace rule
