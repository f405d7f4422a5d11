// The painter's record of what each cell shows against the board's pixels, over a played game:
// after every step of entry, play, the solver and a new game, each cell's inner area is exactly
// what painting its recorded digit in its recorded colour gives, and an empty record is a cell
// without ink. Whatever reads the record (the screen reader's board, the solver's economy)
// therefore reads the screen.
#include <algorithm>
#include <string>

#include "model/board_painter.h"
#include "support/play.h"
#include "toolkit/key_codes.h"
#include "toolkit/runtime.h"

namespace {

using namespace play;

// Needs trials: Start alone does not finish it.
const std::vector<std::string> kPuzzle = {"500000019", "080090007", "003708000", "000005300", "007600045",
                                          "006000000", "009400050", "040367001", "060000000"};

class DrawnRecordTest : public PlayTest {
 protected:
  // Every cell of the record against the canvas; `what` names the step.
  void expectRecordIsTheScreen(const std::string& what) {
    const Raster& shown = canvas();
    Raster painted(board::kCanvasWidth, board::kCanvasHeight, shown.scale());
    int wrong = 0;
    for (int row = 1; row <= 9; ++row) {
      for (int column = 1; column <= 9; ++column) {
        const board::DrawnCell cell = win().drawn.at(row, column);
        const int x0 = board::cellX(column);
        const int y0 = board::cellY(row);
        const board::Rect inner = board::innerArea(x0, y0);
        // An empty cell is one colour throughout: grey, or white where nothing was drawn yet.
        const Color ground = cell.digit == '0' ? shown.pixel(inner.x, inner.y) : board::kCellBackground;
        painted.fillRect(inner.x, inner.y, inner.width, inner.height, ground);
        if (board::isDigit(cell.digit)) {
          painted.drawString(std::string(1, cell.digit), board::digitX(x0), board::digitY(y0),
                             board::colourOf(cell.role, win().cur_Color));
        }
        bool same = true;
        for (int y = inner.y; same && y < inner.y + inner.height; ++y) {
          for (int x = inner.x; same && x < inner.x + inner.width; ++x) same = shown.pixel(x, y) == painted.pixel(x, y);
        }
        if (!same && wrong++ < 3) {
          ADD_FAILURE() << what << ": row " << row << ", column " << column << " is not its record '" << cell.digit
                        << "' in role " << static_cast<int>(cell.role);
        }
      }
    }
    EXPECT_EQ(wrong, 0) << what;
  }

  int emptyCell() {
    for (int n = 1; n <= 81; ++n) {
      const rule::Cell c = rule::cellNumbered(n);
      if (win().feld[c.row][c.column] == '0') return n;
    }
    return 0;
  }
};

TEST_F(DrawnRecordTest, RecordIsTheScreenThroughAPlayedGame) {
  expectRecordIsTheScreen("opened");
  // Entry: the givens typed row by row, one taken back with Backspace and typed again.
  for (const std::string& row : kPuzzle) {
    for (char c : row) {
      if (c != '0') key(std::string(1, c));
      key(kTab);
    }
  }
  expectRecordIsTheScreen("givens typed");
  ASSERT_EQ(win().glob_z * 10 + win().glob_s, 11);  // back on the first given, a 5
  key(kBackspace);
  expectRecordIsTheScreen("a given taken back");
  key("5");
  expectRecordIsTheScreen("the given typed again");
  press("BevelButton14");  // Start
  expectRecordIsTheScreen("started");

  const rule::Cell first = rule::cellNumbered(emptyCell());
  click(first.row, first.column);
  expectRecordIsTheScreen("a cell chosen");
  const std::string candidates = win().ret_possible(first.column, first.row);
  ASSERT_FALSE(candidates.empty());
  const int digit = candidates[0] - '0';
  press("BevelButton" + std::to_string(digit));
  EXPECT_EQ(win().untested_trial(), digit);
  expectRecordIsTheScreen("a trial digit");
  press("BevelButton12");  // Reset
  EXPECT_EQ(win().untested_trial(), 0);
  expectRecordIsTheScreen("the trial thrown back");

  click(first.row, first.column);
  press("BevelButton" + std::to_string(digit));
  backend().msgBoxAnswers.push_back(1);
  press("BevelButton10");  // Test: forced digits in green, or a contradiction
  EXPECT_EQ(win().untested_trial(), 0);
  expectRecordIsTheScreen("the trial tested");
  press("BevelButton11");  // Nehmen
  expectRecordIsTheScreen("the trial taken");
  win().BearbeitenWiderrufen_Action();
  expectRecordIsTheScreen("the move undone");

  win().AblageLsen_Action();
  ASSERT_TRUE(win().flag_bruteSolved);
  expectRecordIsTheScreen("solved");
  win().BearbeitenAllesaufAnfang_Action();
  expectRecordIsTheScreen("back to the start");

  // A search stopped with Esc puts back the board and its record: the whole picture, what the
  // canvas had recorded and not yet rasterised included (read from a copy, so that reading
  // leaves the canvas's record as it is).
  click(first.row, first.column);
  press("BevelButton" + std::to_string(digit));
  const Raster before = canvas();
  int events = 0;
  backend().duringEvents = [&] {
    if (++events == 3) toolkit::dispatchKeyDown(win(), std::string(1, key_code::kEscape));
  };
  toolkit::chooseMenuItem(win(), *win().AblageLsen());
  backend().duringEvents = nullptr;
  EXPECT_FALSE(win().flag_bruteSolved);
  EXPECT_EQ(win().untested_trial(), digit);
  expectRecordIsTheScreen("a search stopped");
  const auto size = static_cast<std::size_t>(before.deviceWidth()) * static_cast<std::size_t>(before.deviceHeight());
  EXPECT_TRUE(std::equal(before.data(), before.data() + size, canvas().data())) << "the picture after the stop";

  backend().msgBoxAnswers.push_back(1);
  win().AblageNeuesSpiel_Action();
  expectRecordIsTheScreen("a new game");
}

}  // namespace
