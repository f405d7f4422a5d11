// The board as assistive technology reads it: every cell's name and description and the focused
// cell, held whole against the board's own state (the working grid, the trial, the colours on
// the canvas) after each kind of step a player takes; and the updates the back end is told of.
#include <cstdio>
#include <fstream>

#include "model/rule.h"
#include "support/play.h"
#include "toolkit/accessible_host.h"
#include "window/accessible_board.h"

namespace {

using namespace play;
namespace ab = accessible_board;

constexpr Color kSolver = board::kSolverDigit;

class AccessibleBoardTest : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    backend().accessibilityListening = true;
  }

  Canvas& board() { return *static_cast<Canvas*>(control("Canvas1")); }
  const toolkit::KeptAccessibleGrid& grid() { return *toolkit::accessibleGridOf(board()); }

  // Input as the back end delivers it, so that the handler ends as it does in the program.
  void clickCell(int row, int column) {
    toolkit::dispatchMouseDown(board(), (column - 1) * 30 + 15, (row - 1) * 30 + 15);
  }
  void menuKey(char letter) { ASSERT_TRUE(toolkit::commandKey(win(), letter)); }

  // The candidates of an empty cell from the working grid itself: the digits that neither its
  // row string (the pad included), nor its column, nor its box holds.
  std::string candidates(int row, int column) {
    std::string result;
    for (char d = '1'; d <= '9'; ++d) {
      bool used = win().feld[row].find(d) != std::string::npos;
      for (const rule::Cell& p : rule::peers(row, column)) used = used || win().feld[p.row][p.column] == d;
      if (!used) result += d;
    }
    return result;
  }

  // What every cell must say now, from the board's own state: its digit in the working grid, or
  // the trial digit shown and not yet tested; the colour that digit is drawn in on the canvas.
  std::vector<AccessibleCellText> expected() {
    std::vector<AccessibleCellText> cells;
    const bool trialShown = !win().edit_mode && enabled("BevelButton10");
    for (int r = 1; r <= 9; ++r) {
      for (int c = 1; c <= 9; ++c) {
        char d = win().feld[r][c];
        const bool trial = trialShown && r == win().glob_z && c == win().glob_s && d == '0';
        if (trial) d = static_cast<char>('0' + win().glob_probe);
        AccessibleCellText cell{ab::cellName(r, c, d), {}};
        if (d == '0') {
          std::string list = "Hier geht";
          for (char x : candidates(r, c)) (list += ' ') += x;
          cell.description = list == "Hier geht" ? "Hier geht keine Ziffer" : list;
        } else if (trial) {
          cell.description = ab::kTrialUntested;
        } else if (showsDigit(r, c, d - '0', kBlue)) {
          cell.description = win().edit_mode ? ab::kGiven : ab::kTrial;
        } else if (showsDigit(r, c, d - '0', kGreen)) {
          cell.description = ab::kForced;
        } else if (showsDigit(r, c, d - '0', kSolver)) {
          cell.description = ab::kSolver;
        } else if (showsDigit(r, c, d - '0', kBlack)) {
          cell.description = ab::kCommitted;
        } else {
          cell.description = "(keine Farbe)";
        }
        cells.push_back(cell);
      }
    }
    return cells;
  }

  void expectBoardTexts(const std::string& step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(grid().texts.cells, expected());
    // The keyboard cursor follows the selection; after a move taken there is none, and the
    // cursor stays where it was.
    if (win().glob_z != 0 && win().glob_s != 0) {
      EXPECT_EQ(grid().cursor, (GridCell{win().glob_z, win().glob_s}));
    }
  }
};

TEST_F(AccessibleBoardTest, CellTextsFollowTheBoardThroughAWholeGame) {
  expectBoardTexts("opened");
  EXPECT_EQ(grid().texts.cells[0], (AccessibleCellText{"Zeile 1, Spalte 1: leer", "Hier geht 1 2 3 4 5 6 7 8 9"}));

  // Entry: givens typed in blue, the selection moved, a cell cleared.
  for (std::size_t r = 0; r < 9; ++r) {
    for (char ch : kOpenPuzzle[r]) {
      if (ch != '0') key(std::string(1, ch));
      key(kTab);
    }
  }
  expectBoardTexts("givens typed");
  EXPECT_EQ(grid().texts.cells[0], (AccessibleCellText{"Zeile 1, Spalte 1: 2", "Vorgabe"}));
  key(kDown);
  key(kRight);
  expectBoardTexts("selection moved");
  key(kBackspace);
  key("8");
  expectBoardTexts("a cell cleared and typed again");

  press("BevelButton14");
  expectBoardTexts("Start");

  // A trial shown, tested, taken; another thrown back.
  clickCell(1, 3);
  expectBoardTexts("a cell selected");
  press("BevelButton5");
  expectBoardTexts("a trial digit shown");
  EXPECT_EQ(grid().texts.cells[2], (AccessibleCellText{"Zeile 1, Spalte 3: 5", ab::kTrialUntested}));
  press("BevelButton10");
  expectBoardTexts("Test");
  press("BevelButton11");
  expectBoardTexts("Nehmen");
  menuKey('z');
  expectBoardTexts("undo");
  clickCell(1, 3);
  press("BevelButton9");
  press("BevelButton10");  // leaves a cell without a digit: the contradiction is reported
  expectBoardTexts("Test with a contradiction");
  press("BevelButton12");
  expectBoardTexts("Reset");

  menuKey('r');
  ASSERT_FALSE(backend().messages.empty());
  EXPECT_EQ(backend().messages.back().text, "Gelöst ...");
  expectBoardTexts("Lösen");
  EXPECT_EQ(grid().texts.cells[80].description, ab::kSolver);
}

TEST_F(AccessibleBoardTest, ALoadedGameIsReadAsItIsDrawn) {
  const std::string file = "/tmp/bsudoku-accessible-" + std::to_string(::getpid()) + ".BSUD";
  {
    std::ofstream out(file, std::ios::binary);
    for (const auto& row : kSinglesPuzzle) out << "0" << row << "\r";
  }
  backend().fileAnswers.push_back(file);
  menuKey('o');
  std::remove(file.c_str());
  EXPECT_EQ(win().edit_mode, false);
  expectBoardTexts("loaded");
}

TEST_F(AccessibleBoardTest, TheBackEndIsToldOfChangedCellsAndOfTheMovedFocus) {
  grid();  // read once: from now on only changes are told
  backend().accessibleUpdates.clear();
  key("7");
  ASSERT_FALSE(backend().accessibleUpdates.empty());
  const auto& typed = backend().accessibleUpdates.back();
  EXPECT_EQ(typed.canvas, &board());
  EXPECT_FALSE(typed.focusMoved);
  // The typed cell, and every cell of its row, column and box whose candidates lost the 7.
  EXPECT_EQ(typed.changedCells.size(), 21u);
  EXPECT_EQ(typed.changedCells.front(), 0);

  backend().accessibleUpdates.clear();
  key(kRight);
  ASSERT_EQ(backend().accessibleUpdates.size(), 1u);
  EXPECT_TRUE(backend().accessibleUpdates[0].focusMoved);
  EXPECT_TRUE(backend().accessibleUpdates[0].changedCells.empty());
  EXPECT_EQ(grid().cursor, (GridCell{1, 2}));

  // A refused digit changes nothing a reader can see, and nothing is announced.
  backend().accessibleUpdates.clear();
  key("7");
  EXPECT_EQ(backend().beeps, 1);
  EXPECT_TRUE(backend().accessibleUpdates.empty());
}

TEST_F(AccessibleBoardTest, NothingIsDescribedWhileNoAssistiveTechnologyListens) {
  backend().accessibilityListening = false;
  canvasAccessibleGridSetter(&board(), board().accessibleGrid->grid);  // forgets what was described
  backend().accessibleUpdates.clear();
  startWith(kSinglesPuzzle);
  menuKey('r');
  key("5");
  EXPECT_FALSE(board().accessibleGrid->known);
  EXPECT_TRUE(backend().accessibleUpdates.empty());
}

// The game answers a reader from inside the back end's own work (a request from the bus), and
// its candidate searches yield: no event may be handled there, and nothing may unwind.
TEST_F(AccessibleBoardTest, NoEventIsHandledWhileTheGameAnswersAReader) {
  int events = 0;
  backend().duringEvents = [&events] { ++events; };
  backend().eventsAtEveryYield = true;
  RuntimeBackgroundTask(1000);  // from here on every yield would let events in
  events = 0;
  canvasAccessibleGridSetter(&board(), board().accessibleGrid->grid);  // forgets what was described
  EXPECT_EQ(grid().texts.cells[80], (AccessibleCellText{"Zeile 9, Spalte 9: leer", "Hier geht 1 2 3 4 5 6 7 8 9"}));
  EXPECT_EQ(events, 0);
  RuntimeBackgroundTask();
  EXPECT_EQ(events, 1);
}

TEST_F(AccessibleBoardTest, TheMoveLogAndTheBoardHaveNames) {
  EXPECT_EQ(control("EditField1")->accessibleName, "Zugprotokoll");
  EXPECT_EQ(board().accessibleName, "Spielbrett");
  EXPECT_EQ(grid().grid.rows, 9);
  EXPECT_EQ(grid().grid.columns, 9);
  const AccessibleRect r = grid().grid.cellRect(3, 5);
  EXPECT_EQ(r.x + r.width / 2, 4 * 30 + 15);  // a press lands in the middle of the cell
  EXPECT_EQ(r.y + r.height / 2, 2 * 30 + 15);
}

}  // namespace
