// Missing-digit sets, candidate strings, button enabling and the win test.
#include "support/grids.h"
#include "support/play.h"

namespace {

// Rows of nine cells without the pad, the form setGrid takes; loadGrid below takes ten-character
// rows.
const std::vector<std::string> kEmpty(9, "000000000");

// Uses the plain game fixture, not the play helpers.
class CandidatesTest : public GameTest {};

TEST_F(CandidatesTest, EmptyGridMissesEveryDigitEverywhere) {
  setGrid(kEmpty);
  for (int i = 1; i <= 9; ++i) {
    EXPECT_EQ(win().pos_zeile[i], "123456789");
    EXPECT_EQ(win().pos_spalte[i], "123456789");
    EXPECT_EQ(win().pos_trio[i], "123456789");
    // Every box reads as nine zeros when nothing is placed.
    EXPECT_EQ(win().all_trios[i], "000000000");
  }
}

TEST_F(CandidatesTest, BoxesAreReadFromTheirRowsAndPositions) {
  setGrid(test_grids::kSolved);
  // Box 1 is read from rows 1 to 3, columns 1 to 3, row by row.
  EXPECT_EQ(win().all_trios[1], "123456789");
  EXPECT_EQ(win().all_trios[5], "365897214");  // rows 4–6, columns 4–6
  EXPECT_EQ(win().all_trios[7], "531642978");  // rows 7–9, columns 1–3
  for (int i = 1; i <= 9; ++i) {
    // A full grid leaves every missing-digit set empty.
    EXPECT_EQ(win().pos_zeile[i], "");
    EXPECT_EQ(win().pos_spalte[i], "");
    EXPECT_EQ(win().pos_trio[i], "");
  }
}

TEST_F(CandidatesTest, DigitInThePadCountsAsPresentInTheRow) {
  // Only a game file can put a digit there.
  std::vector<std::string> rows(9, "0000000000");
  // rows[1] becomes feld[2]; its first character is the pad.
  rows[1] = "5000000000";
  loadGrid(rows);
  EXPECT_EQ(win().feld[2], "5000000000");
  EXPECT_EQ(win().pos_zeile[2], "12346789");
  // The pad belongs to no column, so column 1 still misses every digit.
  EXPECT_EQ(win().pos_spalte[1], "123456789");
}

TEST_F(CandidatesTest, RetPossibleTakesColumnFirstAndFiltersRowColumnBox) {
  // Row 7 lacks 1, 2, 3; column 4 holds 1 and 3; box 8 holds 3, 5, 6.
  setGrid({"000100000", "000000000", "000000000", "000900000", "000800000", "000700000", "450060789", "000050000",
           "000300000"});
  // Column 4, row 7 is position 5 of feld[7].
  EXPECT_EQ(win().ret_possible(4, 7), "2");
  EXPECT_TRUE(enabled("BevelButton2"));
  EXPECT_FALSE(enabled("BevelButton1"));
  EXPECT_EQ(win().ret_possible(7, 4), "1234568");  // row 4, column 7: its column holds the 7
}

TEST_F(CandidatesTest, RetPossibleOnFilledOrDeadCellLeavesEveryButtonDisabled) {
  setGrid({"123456780", "000000009", "000000000", "000000000", "000000000", "000000000", "000000000", "000000000",
           "000000000"});
  // On a filled cell ret_possible gives "Fehler". At (9,1), row 1 lacks only 9 and column 9 holds
  // it, so the result is empty.
  EXPECT_EQ(win().ret_possible(1, 1), "Fehler");
  for (int i = 1; i <= 12; ++i) EXPECT_FALSE(enabled("BevelButton" + std::to_string(i))) << i;
  EXPECT_EQ(win().ret_possible(9, 1), "");
  for (int i = 1; i <= 12; ++i) EXPECT_FALSE(enabled("BevelButton" + std::to_string(i))) << i;
}

TEST_F(CandidatesTest, ActivateBeavelsEnablesExactlyTheDigitsOfItsString) {
  struct Case {
    std::string s;
    std::string enabledDigits;
  };
  // The cases cover duplicates ("77" enables 7 once), non-digit characters (which enable nothing)
  // and the error word.
  for (const Case& c : {Case{"159", "159"}, Case{"", ""}, Case{"Fehler", ""}, Case{"0 x", ""}, Case{"77", "7"},
                        Case{"123456789", "123456789"}}) {
    // Buttons 10 to 12 are switched on first, and each case must leave them off again.
    for (int i = 10; i <= 12; ++i) controlEnabledSetter(control("BevelButton" + std::to_string(i)), true);
    win().activate_beavels(c.s);
    for (int i = 1; i <= 12; ++i) {
      const bool expected = i <= 9 && c.enabledDigits.find(static_cast<char>('0' + i)) != std::string::npos;
      EXPECT_EQ(enabled("BevelButton" + std::to_string(i)), expected) << "'" << c.s << "' button " << i;
    }
  }
}

// check_won keeps no memory of an earlier win: each call on a full board congratulates and beeps
// again.
TEST_F(CandidatesTest, CheckWonCongratulatesEveryTimeTheBoardIsFull) {
  setGrid(test_grids::kSolved);
  win().check_won();
  win().check_won();
  ASSERT_EQ(backend().messages.size(), 2u);
  EXPECT_EQ(backend().messages[0].text, "Herzlichen Glückwunsch! Sie haben das Spiel gelöst!");
  EXPECT_EQ(backend().beeps, 2);
}

TEST_F(CandidatesTest, CheckWonSkipsThePadButSeesAnEmptyCell) {
  setGrid(test_grids::kSolved);
  win().check_won();  // the pad is "0" in every row
  EXPECT_EQ(backend().messages.size(), 1u);
  for (const std::string& k : {play::kUp, play::kLeft, play::kBackspace})
    toolkit::dispatchKeyDown(win(), k);  // (9,9) emptied
  // The last cell reads "0" and the pad does too; only the former counts as empty.
  ASSERT_EQ(win().feld[9], "0978531640");
  win().check_won();
  // No second congratulation once a cell is empty.
  EXPECT_EQ(backend().messages.size(), 1u);
}

}  // namespace
