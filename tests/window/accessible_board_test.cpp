// The board as a screen reader reads it: every cell's name and description held whole for
// positions played through the handlers, the cell it has in focus after each key that moves it,
// and the updates the back end is told of.
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>

#include "support/grids.h"
#include "support/play.h"
#include "toolkit/accessible_host.h"
#include "toolkit/keyboard_host.h"

namespace {

using namespace play;

// A puzzle solved but for a rectangle of 6 and 8 (rows 1 and 2, columns 2 and 7), which either
// way round completes it, and two cells that Start fills: 6 at (5,5), 2 at (9,9).
const std::vector<std::string> kRectanglePuzzle = {"403921057", "907345021", "251876493", "548132976", "729504138",
                                                   "136798245", "372689514", "814253769", "695417380"};

class AccessibleBoardTest : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    backend().accessibilityListening = true;
  }

  Canvas& board() { return *static_cast<Canvas*>(control("Canvas1")); }
  const toolkit::KeptAccessibleGrid& reader() { return *toolkit::accessibleGridOf(board()); }

  // Input as the back end delivers it, so that each handler ends as it does in the program.
  void clickCell(int row, int column) {
    toolkit::dispatchMouseDown(board(), (column - 1) * 30 + 15, (row - 1) * 30 + 15);
  }
  void keyOnBoard(const std::string& k) { toolkit::dispatchKey(win(), k, &board()); }
  void menuKey(char letter) { ASSERT_TRUE(toolkit::commandKey(win(), letter)); }

  // What the reader gets for the whole board, a row of cells to a string. A digit is followed by
  // what its description calls it: v "Vorgabe", f "feste Ziffer", e "erzwungen, von Start oder
  // Test gesetzt", p "Probeziffer", ? "Probeziffer, noch nicht getestet", l "von Lösen gesetzt".
  // An empty cell is "." and the digits its description says go there, or ".-" for "Hier geht
  // keine Ziffer". A cell whose name does not say its own place and content, or whose
  // description is none of these, shows both texts whole in brackets.
  std::vector<std::string> heard() {
    static const std::map<std::string, char> kinds = {
        {"Vorgabe", 'v'},
        {"feste Ziffer", 'f'},
        {"erzwungen, von Start oder Test gesetzt", 'e'},
        {"Probeziffer", 'p'},
        {"Probeziffer, noch nicht getestet", '?'},
        {"von Lösen gesetzt", 'l'},
    };
    const std::vector<AccessibleCellText>& cells = reader().texts.cells;
    std::vector<std::string> rows;
    for (int r = 1; r <= 9; ++r) {
      std::string line;
      for (int c = 1; c <= 9; ++c) {
        const AccessibleCellText& cell = cells.at(static_cast<std::size_t>((r - 1) * 9 + c - 1));
        const std::string where = "Zeile " + std::to_string(r) + ", Spalte " + std::to_string(c) + ": ";
        const std::string content = cell.name.rfind(where, 0) == 0 ? cell.name.substr(where.size()) : "";
        std::string token;
        if (content == "leer" && cell.description == "Hier geht keine Ziffer") {
          token = ".-";
        } else if (content == "leer" && cell.description.rfind("Hier geht ", 0) == 0) {
          token = ".";
          for (char ch : cell.description.substr(10))
            if (ch != ' ') token += ch;
        } else if (content.size() == 1 && content[0] >= '1' && content[0] <= '9' &&
                   kinds.count(cell.description) != 0) {
          token = content + kinds.at(cell.description);
        } else {
          token = "[" + cell.name + " / " + cell.description + "]";
        }
        line += (c > 1 ? " " : "") + token;
      }
      rows.push_back(line);
    }
    return rows;
  }
};

TEST_F(AccessibleBoardTest, TheOpenedBoardIsHeardEmptyWithEveryDigitPossible) {
  const std::string row =
      ".123456789 .123456789 .123456789 .123456789 .123456789 .123456789 .123456789 "
      ".123456789 .123456789";
  EXPECT_EQ(heard(), std::vector<std::string>(9, row));
  EXPECT_EQ(reader().texts.cells[0], (AccessibleCellText{"Zeile 1, Spalte 1: leer", "Hier geht 1 2 3 4 5 6 7 8 9"}));
}

// One game, step by step: the givens typed, Start, a trial shown and tested, thrown back, tested
// again and taken, the move undone, the solver; what a reader hears after each, and the cell it
// has in focus.
TEST_F(AccessibleBoardTest, APlayedGameIsHeardAsTheBoardShowsIt) {
  // Start fills the two cells that are forced, in the colour of forced digits; the next full
  // repaint (a click) shows every digit of the board plainly.
  const std::vector<std::string> started = {
      "4f .68 3f 9f 2f 1f .68 5f 7f", "9f .68 7f 3f 4f 5f .68 2f 1f", "2f 5f 1f 8f 7f 6f 4f 9f 3f",
      "5f 4f 8f 1f 3f 2f 9f 7f 6f",   "7f 2f 9f 5f 6e 4f 1f 3f 8f",   "1f 3f 6f 7f 9f 8f 2f 4f 5f",
      "3f 7f 2f 6f 8f 9f 5f 1f 4f",   "8f 1f 4f 2f 5f 3f 7f 6f 9f",   "6f 9f 5f 4f 1f 7f 3f 8f 2e",
  };
  const std::vector<std::string> open = {
      "4f .68 3f 9f 2f 1f .68 5f 7f", "9f .68 7f 3f 4f 5f .68 2f 1f", "2f 5f 1f 8f 7f 6f 4f 9f 3f",
      "5f 4f 8f 1f 3f 2f 9f 7f 6f",   "7f 2f 9f 5f 6f 4f 1f 3f 8f",   "1f 3f 6f 7f 9f 8f 2f 4f 5f",
      "3f 7f 2f 6f 8f 9f 5f 1f 4f",   "8f 1f 4f 2f 5f 3f 7f 6f 9f",   "6f 9f 5f 4f 1f 7f 3f 8f 2f",
  };
  // The trial stands and forces the other three cells of the rectangle.
  const std::vector<std::string> tested = {
      "4f 6p 3f 9f 2f 1f 8e 5f 7f", "9f 8e 7f 3f 4f 5f 6e 2f 1f", "2f 5f 1f 8f 7f 6f 4f 9f 3f",
      "5f 4f 8f 1f 3f 2f 9f 7f 6f", "7f 2f 9f 5f 6f 4f 1f 3f 8f", "1f 3f 6f 7f 9f 8f 2f 4f 5f",
      "3f 7f 2f 6f 8f 9f 5f 1f 4f", "8f 1f 4f 2f 5f 3f 7f 6f 9f", "6f 9f 5f 4f 1f 7f 3f 8f 2f",
  };
  const struct {
    const char* step;
    std::function<void()> play;
    std::vector<std::string> heard;
    GridCell focus;
  } steps[] = {
      {"givens typed",
       [this] { setGrid(kRectanglePuzzle); },
       {"4v .68 3v 9v 2v 1v .68 5v 7v", "9v .68 7v 3v 4v 5v .68 2v 1v", "2v 5v 1v 8v 7v 6v 4v 9v 3v",
        "5v 4v 8v 1v 3v 2v 9v 7v 6v", "7v 2v 9v 5v .6 4v 1v 3v 8v", "1v 3v 6v 7v 9v 8v 2v 4v 5v",
        "3v 7v 2v 6v 8v 9v 5v 1v 4v", "8v 1v 4v 2v 5v 3v 7v 6v 9v", "6v 9v 5v 4v 1v 7v 3v 8v .2"},
       {1, 1}},
      {"Start", [this] { press("BevelButton14"); }, started, {1, 1}},
      {"a trial digit shown",
       [this] {
         clickCell(1, 2);
         press("BevelButton6");
       },
       {"4f 6? 3f 9f 2f 1f .68 5f 7f", "9f .68 7f 3f 4f 5f .68 2f 1f", "2f 5f 1f 8f 7f 6f 4f 9f 3f",
        "5f 4f 8f 1f 3f 2f 9f 7f 6f", "7f 2f 9f 5f 6f 4f 1f 3f 8f", "1f 3f 6f 7f 9f 8f 2f 4f 5f",
        "3f 7f 2f 6f 8f 9f 5f 1f 4f", "8f 1f 4f 2f 5f 3f 7f 6f 9f", "6f 9f 5f 4f 1f 7f 3f 8f 2f"},
       {1, 2}},
      {"Test", [this] { press("BevelButton10"); }, tested, {1, 2}},
      {"Reset", [this] { press("BevelButton12"); }, open, {1, 2}},
      {"Test again",
       [this] {
         clickCell(1, 2);
         press("BevelButton6");
         press("BevelButton10");
       },
       tested,
       {1, 2}},
      {"Nehmen", [this] { press("BevelButton11"); }, tested, {1, 2}},
      {"Widerrufen", [this] { menuKey('z'); }, open, {1, 2}},
      // The solver shows the whole grid it found in its own colour.
      {"Lösen",
       [this] { menuKey('r'); },
       {"4l 6l 3l 9l 2l 1l 8l 5l 7l", "9l 8l 7l 3l 4l 5l 6l 2l 1l", "2l 5l 1l 8l 7l 6l 4l 9l 3l",
        "5l 4l 8l 1l 3l 2l 9l 7l 6l", "7l 2l 9l 5l 6l 4l 1l 3l 8l", "1l 3l 6l 7l 9l 8l 2l 4l 5l",
        "3l 7l 2l 6l 8l 9l 5l 1l 4l", "8l 1l 4l 2l 5l 3l 7l 6l 9l", "6l 9l 5l 4l 1l 7l 3l 8l 2l"},
       {1, 2}},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    s.play();
    EXPECT_EQ(heard(), s.heard);
    EXPECT_EQ(reader().cursor, s.focus);
  }
}

// A given that leaves two cells of its row and column without any digit: the reader hears so.
TEST_F(AccessibleBoardTest, ACellWhereNoDigitGoesIsHeardSo) {
  setGrid({"463921057", "907345821", "251876493", "548132976", "729564138", "136798245", "372689514", "814253769",
           "695417382"});
  EXPECT_EQ(heard(), (std::vector<std::string>{
                         "4v 6v 3v 9v 2v 1v .- 5v 7v", "9v .- 7v 3v 4v 5v 8v 2v 1v", "2v 5v 1v 8v 7v 6v 4v 9v 3v",
                         "5v 4v 8v 1v 3v 2v 9v 7v 6v", "7v 2v 9v 5v 6v 4v 1v 3v 8v", "1v 3v 6v 7v 9v 8v 2v 4v 5v",
                         "3v 7v 2v 6v 8v 9v 5v 1v 4v", "8v 1v 4v 2v 5v 3v 7v 6v 9v", "6v 9v 5v 4v 1v 7v 3v 8v 2v"}));
  EXPECT_EQ(reader().texts.cells[6], (AccessibleCellText{"Zeile 1, Spalte 7: leer", "Hier geht keine Ziffer"}));
}

TEST_F(AccessibleBoardTest, ALoadedGameIsHeardAsItIsDrawn) {
  const std::string file = "/tmp/bsudoku-accessible-" + std::to_string(::getpid()) + ".BSUD";
  {
    std::ofstream out(file, std::ios::binary);
    out << test_grids::gameFile(kRectanglePuzzle);
  }
  backend().fileAnswers.push_back(file);
  menuKey('o');
  std::remove(file.c_str());
  ASSERT_FALSE(win().edit_mode);
  // Loading starts play: the cells that are forced are filled as Start fills them.
  EXPECT_EQ(heard(), (std::vector<std::string>{
                         "4f .68 3f 9f 2f 1f .68 5f 7f", "9f .68 7f 3f 4f 5f .68 2f 1f", "2f 5f 1f 8f 7f 6f 4f 9f 3f",
                         "5f 4f 8f 1f 3f 2f 9f 7f 6f", "7f 2f 9f 5f 6e 4f 1f 3f 8f", "1f 3f 6f 7f 9f 8f 2f 4f 5f",
                         "3f 7f 2f 6f 8f 9f 5f 1f 4f", "8f 1f 4f 2f 5f 3f 7f 6f 9f", "6f 9f 5f 4f 1f 7f 3f 8f 2e"}));
}

// Each key that moves the focus on the board tells the back end that the focus moved, with no
// cell's texts changed, and the reader then has the cell it moved to: the game's selection in
// entry mode (Tab at a row's end goes on in the next row), the keyboard cursor in play; both
// wrap at the edges.
TEST_F(AccessibleBoardTest, EveryKeyThatMovesTheFocusTellsTheBackEnd) {
  struct Case {
    const char* what;
    GridCell from;
    std::string key;
    GridCell to;
  };
  const Case entry[] = {
      {"Right", {1, 1}, kRight, {1, 2}},
      {"Right at a row's end", {4, 9}, kRight, {4, 1}},
      {"Left at a row's start", {4, 1}, kLeft, {4, 9}},
      {"Left", {4, 5}, kLeft, {4, 4}},
      {"Up at the top", {1, 5}, kUp, {9, 5}},
      {"Up", {6, 5}, kUp, {5, 5}},
      {"Down at the bottom", {9, 5}, kDown, {1, 5}},
      {"Down", {2, 3}, kDown, {3, 3}},
      {"Tab", {3, 4}, kTab, {3, 5}},
      {"Tab at a row's end", {3, 9}, kTab, {4, 1}},
      {"Tab at the last cell", {9, 9}, kTab, {1, 1}},
  };
  // Cells that Start leaves empty, so that a click selects them.
  const Case play[] = {
      {"Right at a row's end", {5, 9}, kRight, {5, 1}},
      {"Left at a row's start", {5, 1}, kLeft, {5, 9}},
      {"Up at the top", {1, 4}, kUp, {9, 4}},
      {"Down at the bottom", {9, 4}, kDown, {1, 4}},
      {"Down", {1, 9}, kDown, {2, 9}},
  };
  const auto check = [this](const Case& c) {
    SCOPED_TRACE(c.what);
    clickCell(c.from.row, c.from.column);
    ASSERT_EQ(reader().cursor, c.from);
    backend().accessibleUpdates.clear();
    keyOnBoard(c.key);
    ASSERT_EQ(backend().accessibleUpdates.size(), 1u);
    EXPECT_EQ(backend().accessibleUpdates[0].canvas, &board());
    EXPECT_TRUE(backend().accessibleUpdates[0].focusMoved);
    EXPECT_TRUE(backend().accessibleUpdates[0].changedCells.empty());
    EXPECT_EQ(reader().cursor, c.to);
  };
  for (const Case& c : entry) check(c);
  startWith(kOpenPuzzle);
  ASSERT_FALSE(win().edit_mode);
  for (const Case& c : play) check(c);
}

TEST_F(AccessibleBoardTest, TheBackEndIsToldOfTheCellsATypedDigitChanged) {
  reader();  // read once: from now on only changes are told
  backend().accessibleUpdates.clear();
  key("7");
  ASSERT_EQ(backend().accessibleUpdates.size(), 1u);
  const auto& typed = backend().accessibleUpdates.back();
  EXPECT_EQ(typed.canvas, &board());
  EXPECT_FALSE(typed.focusMoved);
  // The typed cell, and every cell of its row, column and box whose candidates lost the 7.
  EXPECT_EQ(typed.changedCells.size(), 21u);
  EXPECT_EQ(typed.changedCells.front(), 0);

  // A refused digit changes nothing a reader can see, and nothing is announced.
  key(kRight);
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
  EXPECT_EQ(heard()[0],
            ".123456789 .123456789 .123456789 .123456789 .123456789 .123456789 .123456789 "
            ".123456789 .123456789");
  EXPECT_EQ(events, 0);
  RuntimeBackgroundTask();
  EXPECT_EQ(events, 1);
}

TEST_F(AccessibleBoardTest, TheMoveLogAndTheBoardHaveNames) {
  EXPECT_EQ(control("EditField1")->accessibleName, "Zugprotokoll");
  EXPECT_EQ(board().accessibleName, "Spielbrett");
  EXPECT_EQ(reader().grid.rows, 9);
  EXPECT_EQ(reader().grid.columns, 9);
  const AccessibleRect r = reader().grid.cellRect(3, 5);
  EXPECT_EQ(r.x + r.width / 2, 4 * 30 + 15);  // a press lands in the middle of the cell
  EXPECT_EQ(r.y + r.height / 2, 2 * 30 + 15);
}

}  // namespace
