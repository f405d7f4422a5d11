// One propagation pass: visiting order, green digits, the stop at the first contradiction.
#include <optional>
#include <string>

#include "model/board.h"
#include "model/rule.h"
#include "support/fixture.h"
#include "support/grids.h"

namespace {

// One pass by the rules, on 81 cell characters: cells row by row, each empty cell whose row,
// column and box leave exactly one digit gets it at once; an empty cell that they leave without
// any digit ends the pass. The cells after the pass, and its result.
struct Pass {
  std::string cells;
  bool result = false;
  std::optional<std::string> message;
};

Pass referencePass(std::string cells) {
  Pass pass;
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      if (cells[static_cast<std::size_t>(r * 9 + c)] != '0') continue;
      std::string left;
      for (char d = '1'; d <= '9'; ++d) {
        bool seen = false;
        for (const rule::Cell& p : rule::peers(r + 1, c + 1)) {
          seen = seen || cells[static_cast<std::size_t>(rule::cellNumber(p.row, p.column) - 1)] == d;
        }
        if (!seen) left += d;
      }
      if (left.empty()) {
        pass.cells = cells;
        pass.result = false;
        pass.message = "Ein Fehler bei Zeile " + std::to_string(r + 1) + " Spalte " + std::to_string(c + 1);
        return pass;
      }
      if (left.size() == 1) {
        cells[static_cast<std::size_t>(r * 9 + c)] = left[0];
        pass.result = true;
      }
    }
  }
  pass.cells = cells;
  return pass;
}

class PropagationTest : public GameTest {};

using test_grids::kSolved;
using test_grids::rowsOf;

TEST_F(PropagationTest, FullBoardDrawsNothingAndReturnsFalse) {
  setGrid(kSolved);
  EXPECT_FALSE(win().find_uniques());
  EXPECT_TRUE(backend().messages.empty());
}

TEST_F(PropagationTest, NoForcedCellChangesNothing) {
  setGrid(std::vector<std::string>(9, "000000000"));
  EXPECT_FALSE(win().find_uniques());
  EXPECT_EQ(feldCells(), std::string(81, '0'));
}

TEST_F(PropagationTest, CellForcedByAnEarlierWriteIsWrittenInTheSamePass) {
  // Row 1 lacks 1 and 2. (1,1) can only be 1 (its column lacks just 1); (1,2) could be 1 or 2
  // until (1,1) is written, because its column lacks 1 and 2 ((4,2) is open too).
  std::vector<std::string> g = kSolved;
  g[0] = "003456789";
  g[3] = "204365897";
  setGrid(g);
  EXPECT_TRUE(win().find_uniques());
  EXPECT_EQ(win().feld[1], "0123456789");
  EXPECT_EQ(win().feld[4], "0214365897");
}

TEST_F(PropagationTest, CellForcedByALaterWriteWaitsForTheNextPass) {
  // (1,1) could be 1 or 2 (its column lacks both, (4,1) is open); (1,2) can only be 2. Writing
  // (1,2) forces (1,1), which the pass has already passed.
  std::vector<std::string> g = kSolved;
  g[0] = "003456789";
  g[3] = "014365897";
  setGrid(g);
  EXPECT_TRUE(win().find_uniques());
  EXPECT_EQ(win().feld[1], "0023456789");
  win().check_lines_and_rows();
  win().check_trios();
  EXPECT_TRUE(win().find_uniques());
  EXPECT_EQ(win().feld[1], "0123456789");
  EXPECT_FALSE(win().find_uniques());
}

TEST_F(PropagationTest, SameForcedDigitTwiceInARowStopsAtTheSecondCell) {
  // Row 3 lacks only 7 and 9, at columns 5 and 8; both cells see a 9 in their columns, so both
  // are forced to 7: the first is written, the second is left without a digit.
  setGrid({"000090000", "000000090", "123406805", "000000000", "000000000", "000000000", "000000000", "000000000",
           "000000000"});
  EXPECT_FALSE(win().find_uniques());
  ASSERT_EQ(backend().messages.size(), 1u);
  EXPECT_EQ(backend().messages[0].text, "Ein Fehler bei Zeile 3 Spalte 8");
  EXPECT_EQ(win().feld[3], "0123476805");
  EXPECT_EQ(win().org[3], "0123406805");
}

TEST_F(PropagationTest, EveryPassOfWholePuzzlesWritesWhatARowByRowPassWrites) {
  // Chains of forced cells that cross rows, columns and boxes: the order in which a pass visits
  // the cells decides which of them it writes, and where it meets a contradiction.
  const std::string cases[] = {
      "530070000600195000098000060800060003400803001700020006060000280000419005000080079",
      "003020600900305001001806400008102900700000008006708200002609500800203009005010300",
      "100920000524010000000000070050008102000000000402700090060000000000030945000071006",
      // (1,9) and (2,7), in one box, are both forced to 9: the one visited first is written and
      // the other is the contradiction.
      "123456780456783012" + std::string(63, '0'),
  };
  for (const std::string& start : cases) {
    SCOPED_TRACE(start);
    setGrid(rowsOf(start));
    backend().messages.clear();
    int passes = 0;
    for (bool again = true; again && passes < 81; ++passes) {
      const Pass want = referencePass(feldCells());
      again = win().find_uniques();
      ASSERT_EQ(feldCells(), want.cells) << "pass " << passes + 1;
      ASSERT_EQ(again, want.result) << "pass " << passes + 1;
      if (want.message) {
        ASSERT_EQ(backend().messages.size(), 1u) << "pass " << passes + 1;
        EXPECT_EQ(backend().messages[0].text, *want.message);
      } else {
        EXPECT_TRUE(backend().messages.empty()) << "pass " << passes + 1;
      }
      win().check_lines_and_rows();
      win().check_trios();
    }
  }
}

TEST_F(PropagationTest, ForcedDigitsAreGreenAndOthersKeepTheirColour) {
  std::vector<std::string> g = kSolved;
  g[4] = "365807214";  // (5,5) forced to 9
  setGrid(g);
  Raster& r = canvas();
  EXPECT_TRUE(win().find_uniques());
  // The digit 9 at (5,5): origin x = 4·30 + 11 = 131, baseline y = 5·30 − 11 = 139.
  bool green = false;
  for (int y = 128; y < 139; ++y)
    for (int x = 131; x < 138; ++x) green = green || r.pixel(x, y) == board::kForcedDigit;
  EXPECT_TRUE(green);
  for (int y = 0; y < 278; ++y) {
    for (int x = 0; x < 272; ++x) {
      if (x >= 131 && x < 138 && y >= 128 && y < 139) continue;
      ASSERT_NE(r.pixel(x, y), board::kForcedDigit) << x << "," << y;
    }
  }
}

}  // namespace
