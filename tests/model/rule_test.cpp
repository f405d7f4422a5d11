// The rule as data, held against tables written out by hand.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/rule.h"

namespace {

// Cells as "rc", separated by blanks.
template <class Cells>
std::string text(const Cells& cells) {
  std::string s;
  for (const rule::Cell& c : cells) {
    if (!s.empty()) s += ' ';
    s += std::to_string(c.row) + std::to_string(c.column);
  }
  return s;
}

// The box of every cell, as a player sees the board.
const char* const kBoxes[9] = {"111222333", "111222333", "111222333", "444555666", "444555666",
                               "444555666", "777888999", "777888999", "777888999"};

TEST(RuleTest, UnitsAndPeersAreThoseOfTheBoard) {
  // Every unit holds nine different cells, and every cell lies in its row, its column and the
  // box the picture gives it, and in no other unit.
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) {
      const int box = kBoxes[r - 1][c - 1] - '0';
      EXPECT_EQ(rule::boxOf(r, c), box) << r << c;
      EXPECT_EQ(rule::cellNumbered(rule::cellNumber(r, c)).row, r);
      EXPECT_EQ(rule::cellNumbered(rule::cellNumber(r, c)).column, c);
      int units = 0;
      for (const rule::Unit& u : rule::units()) {
        bool in = false;
        for (const rule::Cell& cell : u.cells) in = in || (cell.row == r && cell.column == c);
        const bool expected = (u.kind == rule::Kind::Row && u.number == r) ||
                              (u.kind == rule::Kind::Column && u.number == c) ||
                              (u.kind == rule::Kind::Box && u.number == box);
        EXPECT_EQ(in, expected) << "cell " << r << c << ", " << rule::kindName(u.kind) << " " << u.number;
        units += in ? 1 : 0;
      }
      EXPECT_EQ(units, 3);
      const auto mine = rule::unitsOf(r, c);
      EXPECT_EQ(mine[0], &rule::row(r));
      EXPECT_EQ(mine[1], &rule::column(c));
      EXPECT_EQ(mine[2], &rule::box(box));
    }
  }
  for (const rule::Unit& u : rule::units()) {
    std::set<int> distinct;
    for (const rule::Cell& cell : u.cells) distinct.insert(rule::cellNumber(cell.row, cell.column));
    EXPECT_EQ(distinct.size(), 9u) << rule::kindName(u.kind) << " " << u.number;
  }
  EXPECT_EQ(text(rule::row(2).cells), "21 22 23 24 25 26 27 28 29");
  EXPECT_EQ(text(rule::column(7).cells), "17 27 37 47 57 67 77 87 97");
  EXPECT_EQ(text(rule::box(8).cells), "74 75 76 84 85 86 94 95 96");
  EXPECT_EQ(text(rule::peers(1, 1)), "12 13 14 15 16 17 18 19 21 22 23 31 32 33 41 51 61 71 81 91");
  EXPECT_EQ(text(rule::peers(5, 6)), "16 26 36 44 45 46 51 52 53 54 55 57 58 59 64 65 66 76 86 96");
  EXPECT_EQ(text(rule::peers(9, 9)), "19 29 39 49 59 69 77 78 79 87 88 89 91 92 93 94 95 96 97 98");
}

}  // namespace
