// The backtracking solver: what it finds, what it says, what it shows on the board.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "model/board.h"
#include "model/rule.h"
#include "support/grids.h"
#include "support/play.h"
#include "toolkit/events.h"
#include "toolkit/key_codes.h"

namespace {

using test_grids::rowsOf;

// The smallest solution of the empty grid, as 81 cells.
const std::string kSolved = test_grids::line(test_grids::kSolved);
const std::string kPuzzle = "000274001030500002600100000000830007000010000000406000080040600003008070007020104";
const std::string kPuzzleSolution = "859274361731569842624183759596832417348917526172456938285741693413698275967325184";

// `cells` with the cell of row r, column c set to ch.
std::string with(std::string cells, int r, int c, char ch) {
  return cells.replace(static_cast<std::size_t>((r - 1) * 9 + c - 1), 1, 1, ch);
}

// The solution short of a rectangle of four cells whose two digits can swap: (1,1), (1,2),
// (4,1) and (4,2), each 1 or 2.
const std::string kRectangle = [] {
  std::string cells = kSolved;
  for (const auto& [r, c] : {std::pair{1, 1}, {1, 2}, {4, 1}, {4, 2}}) cells = with(cells, r, c, '0');
  return cells;
}();

// The nine row strings of a game file of the cells, the pad first ("." read as empty).
std::vector<std::string> rowStringsOf(const std::string& cells) {
  std::vector<std::string> rows;
  for (std::string r : rowsOf(cells)) {
    std::replace(r.begin(), r.end(), '.', '0');
    rows.push_back("0" + r);
  }
  return rows;
}

StringArray gridOf(const std::string& cells) {
  StringArray grid(11);
  for (std::size_t r = 1; r <= 9; ++r) grid[r] = std::string("0").append(cells, (r - 1) * 9, 9);
  return grid;
}

// The grids a search shows, one for each repaint, in order, by the rules of the search: cells in
// row-major order; for an open cell the digits that were possible when the search began, in
// ascending order, each placed where its row, column and box allow it and taken back when the
// search behind it fails; a settled cell passed with a repaint of its own.
class SearchTrace {
 public:
  explicit SearchTrace(const std::string& start) : grid_(start) {
    for (std::size_t n = 0; n < 81; ++n) {
      std::string e(1, grid_[n]);
      if (grid_[n] == '0') {
        e.clear();
        for (char d = '1'; d <= '9'; ++d) {
          if (allowed(n, d)) e += d;
        }
      }
      candidates_[n] = e;
    }
    visit(0);
  }
  std::vector<std::string> grids;

 private:
  bool allowed(std::size_t n, char d) const {
    if (grid_[n] != '0') return false;
    const rule::Cell cell = rule::cellNumbered(static_cast<int>(n) + 1);
    for (const rule::Cell& p : rule::peers(cell.row, cell.column)) {
      if (grid_[static_cast<std::size_t>(rule::cellNumber(p.row, p.column) - 1)] == d) return false;
    }
    return true;
  }
  void visit(std::size_t n) {
    const std::string& e = candidates_[n];
    if (e.empty()) return;
    if (grid_[n] != '0') {
      grids.push_back(grid_);
      solved_ = n == 80;
      if (!solved_) visit(n + 1);
      return;
    }
    for (const char d : e) {
      if (!allowed(n, d)) continue;
      grid_[n] = d;
      grids.push_back(grid_);
      solved_ = n == 80;
      if (solved_) continue;
      visit(n + 1);
      if (solved_) continue;
      grid_[n] = '0';
      grids.push_back(grid_);
    }
  }

  std::string grid_;
  std::array<std::string, 81> candidates_;
  bool solved_ = false;
};

std::size_t hashOf(const Raster& r) {
  const auto bytes = static_cast<std::size_t>(r.deviceWidth() * r.deviceHeight()) * sizeof(std::uint32_t);
  return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(r.data()), bytes));
}

class SolverTest : public GameTest {
 protected:
  std::vector<std::uint32_t> pixels() {
    const Raster& r = canvas();
    return {r.data(), r.data() + static_cast<std::size_t>(r.deviceWidth() * r.deviceHeight())};
  }

  // The board after the board's own full repaint of `grid` in the solver's colour; the canvas
  // is left so.
  std::vector<std::uint32_t> fullRepaint(const StringArray& grid) {
    const StringArray feld = win().feld;
    const Color colour = win().cur_Color;
    win().feld = grid;
    win().cur_Color = board::kSolverDigit;
    win().draw_numbers();
    win().feld = feld;
    win().cur_Color = colour;
    return pixels();
  }

  std::string orgCells() {
    std::string s;
    for (std::size_t r = 1; r <= 9; ++r) s += win().org[r].substr(1);
    return s;
  }

  // Paints black fives on every cell and a frame, so that a repaint that skips a cell shows.
  void scribble() {
    const StringArray feld = win().feld;
    win().feld = gridOf(std::string(81, '5'));
    win().draw_numbers();
    win().feld = feld;
    win().mark_square(4, 4);
  }

  // Runs "Lösen" and returns how many repaints it made (each repaint flushes once).
  long long solve() {
    const long long before = backend().flushes;
    EXPECT_FALSE(win().AblageLsen_Action());
    return backend().flushes - before;
  }
};

TEST_F(SolverTest, UniquePuzzleIsSolvedShownAndAnnounced) {
  setGrid(rowsOf(kPuzzle));
  scribble();
  solve();
  EXPECT_EQ(feldCells(), kPuzzleSolution);
  EXPECT_EQ(orgCells(), kPuzzle);
  EXPECT_TRUE(win().flag_bruteSolved);
  EXPECT_EQ(backend().beeps, 1);
  ASSERT_EQ(backend().messages.size(), 1u);
  EXPECT_EQ(backend().messages[0].text, "Gelöst ...");
  const auto shown = pixels();
  EXPECT_EQ(shown, fullRepaint(gridOf(kPuzzleSolution)));
}

TEST_F(SolverTest, SmallestSolutionInRowMajorOrderIsFound) {
  // The empty grid, and a grid short of a rectangle of four cells whose two digits can swap.
  for (const std::string& start : {std::string(81, '0'), kRectangle}) {
    SetUp();
    setGrid(rowsOf(start));
    solve();
    EXPECT_EQ(feldCells(), kSolved) << start;
    EXPECT_EQ(backend().messages.size(), 1u);
  }
}

TEST_F(SolverTest, FullGridIsReportedSolvedAtOnce) {
  // Each cell is passed as settled, one repaint each.
  setGrid(rowsOf(kSolved));
  EXPECT_EQ(solve(), 81);
  EXPECT_EQ(feldCells(), kSolved);
  EXPECT_TRUE(win().flag_bruteSolved);
  EXPECT_EQ(backend().beeps, 1);
  ASSERT_EQ(backend().messages.size(), 1u);
  EXPECT_EQ(backend().messages[0].text, "Gelöst ...");
}

TEST_F(SolverTest, UnsolvableGridEndsSilentlyAndShowsTheStart) {
  struct Case {
    const char* what;
    std::string grid;
  };
  const Case cases[] = {
      // (1,9) lacks 9 in its row, and its column holds the 9.
      {"open cell without a digit", "12345678.........9" + std::string(63, '.')},
      // (1,1) to (1,3) may each hold 1 or 2 but need 1, 2 and 3: found only by searching.
      {"contradiction found by the search", "...4567893........" + std::string(63, '.')},
  };
  for (const Case& c : cases) {
    SetUp();
    setGrid(rowsOf(c.grid));
    win().flag_bruteSolved = true;
    const std::string feldBefore = feldCells();
    solve();
    EXPECT_EQ(feldCells(), feldBefore) << c.what;
    EXPECT_FALSE(win().flag_bruteSolved) << c.what;
    EXPECT_EQ(backend().beeps, 0) << c.what;
    EXPECT_TRUE(backend().messages.empty()) << c.what;
    const auto shown = pixels();
    EXPECT_EQ(shown, fullRepaint(gridOf(feldBefore))) << c.what;
  }
}

TEST_F(SolverTest, FramesOfWholeSearchesReadBackAsImmediateDrawing) {
  // Searches of thousands of repaints over a board with play's digits and a frame on it, read
  // at frames from one to many repaints apart: what is read must be what drawing every call at
  // once shows.
  const auto trace = [&](Raster::Drawing drawing, const std::string& puzzle) {
    auto owned = std::make_unique<HeadlessBackend>();
    owned->canvasDrawing = drawing;
    HeadlessBackend& b = *owned;
    RuntimeInit(std::move(owned));
    setGrid(rowsOf(puzzle));
    scribble();
    std::vector<std::size_t> digests;
    const auto read = [&] {
      const Raster& r = canvas();
      const auto bytes = static_cast<std::size_t>(r.deviceWidth() * r.deviceHeight()) * sizeof(std::uint32_t);
      digests.push_back(
          std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(r.data()), bytes)));
    };
    std::size_t untilRead = 1;
    b.onFrame = [&](Window&) {
      if (--untilRead > 0) return;
      read();
      untilRead = 1 + digests.size() * 7 % 31;
    };
    EXPECT_FALSE(win().AblageLsen_Action());
    read();
    return digests;
  };
  for (const std::string puzzle :
       {"3..7..1...7.8.1..91...36.5.8.......1.19....8..3....59..4......8.8..6........5..6.",
        "79.3.........527....5........4.7..59...1.62.3.13....6..2..64...4.........57.1...."}) {
    const auto deferred = trace(Raster::Drawing::Deferred, puzzle);
    const auto immediate = trace(Raster::Drawing::Immediate, puzzle);
    ASSERT_EQ(deferred.size(), immediate.size()) << puzzle;
    EXPECT_GT(deferred.size(), 300u) << puzzle;
    for (std::size_t i = 0; i < deferred.size(); ++i) {
      ASSERT_EQ(deferred[i], immediate[i]) << puzzle << ": read " << i + 1 << " of " << deferred.size();
    }
  }
}

TEST_F(SolverTest, DeadFirstCellDrawsNothing) {
  setGrid(rowsOf(".12345678" + std::string(9, '.') + "9" + std::string(62, '.')));
  scribble();
  const auto before = pixels();
  EXPECT_EQ(solve(), 0);
  EXPECT_EQ(pixels(), before);
  EXPECT_TRUE(backend().messages.empty());
}

TEST_F(SolverTest, SingleCandidateCellIsPlacedLikeAnyOther) {
  // (1,1) can only be 1 and (4,2) only 1; (1,2) could be 1 or 2 were (1,1) left empty.
  std::string grid = with(with(with(kSolved, 1, 1, '0'), 1, 2, '0'), 4, 2, '0');
  setGrid(rowsOf(grid));
  solve();
  EXPECT_EQ(feldCells(), kSolved);
  ASSERT_EQ(backend().messages.size(), 1u);
  EXPECT_EQ(backend().messages[0].text, "Gelöst ...");
}

TEST_F(SolverTest, TestedTrialIsIgnoredAndItsSetsKept) {
  // In play, a wrong trial digit tested on the board: the search starts from the committed grid
  // and finds the solution it finds without the trial, the missing-digit sets stay those of the
  // trial's board, and the digit buttons end as the candidates of the last cell in the committed
  // grid leave them.
  const std::string puzzle = "3..7..1...7.8.1..91...36.5.8.......1.19....8..3....59..4......8.8..6........5..6.";
  const auto start = [&] {
    SetUp();
    setGrid(rowsOf(puzzle));
    toolkit::dispatchAction(*control("BevelButton14"));
  };
  start();
  solve();
  ASSERT_TRUE(win().flag_bruteSolved);
  const std::string solution = feldCells();

  start();
  const std::string org = orgCells();
  const std::size_t open = org.find('0');
  ASSERT_NE(open, std::string::npos) << "Start left no open cell";
  const rule::Cell cell = rule::cellNumbered(static_cast<int>(open) + 1);
  win().Canvas1_MouseDown(board::cellX(cell.column) + 15, board::cellY(cell.row) + 15);
  const std::string candidates = win().ret_possible(cell.column, cell.row);
  const auto wrong = std::find_if(candidates.begin(), candidates.end(), [&](char d) { return d != solution[open]; });
  ASSERT_NE(wrong, candidates.end());
  toolkit::dispatchAction(*control("BevelButton" + std::string(1, *wrong)));
  toolkit::dispatchAction(*control("BevelButton10"));
  ASSERT_NE(feldCells(), org);
  const Fenster1& w = win();
  const StringArray zeile = w.pos_zeile, spalte = w.pos_spalte, trio = w.pos_trio, trios = w.all_trios;
  const std::size_t messages = backend().messages.size();
  solve();
  EXPECT_EQ(feldCells(), solution);
  EXPECT_EQ(orgCells(), org);
  ASSERT_EQ(backend().messages.size(), messages + 1);
  EXPECT_EQ(w.pos_zeile, zeile);
  EXPECT_EQ(w.pos_spalte, spalte);
  EXPECT_EQ(w.pos_trio, trio);
  EXPECT_EQ(w.all_trios, trios);
  std::string lastCandidates;
  if (org[80] == '0') {
    for (char d = '1'; d <= '9'; ++d) {
      bool seen = false;
      for (const rule::Cell& p : rule::peers(9, 9))
        seen = seen || org[static_cast<std::size_t>(rule::cellNumber(p.row, p.column) - 1)] == d;
      if (!seen) lastCandidates += d;
    }
  }
  for (int b = 1; b <= 12; ++b) {
    const bool expected = b <= 9 && lastCandidates.find(static_cast<char>('0' + b)) != std::string::npos;
    EXPECT_EQ(enabled("BevelButton" + std::to_string(b)), expected) << "button " << b;
  }
}

TEST_F(SolverTest, RepaintLeavesTheBoardAsAFullRepaintWould) {
  scribble();
  StringArray grid = gridOf(std::string(81, '0'));
  const auto step = [&](const char* what) {
    win().brute_draw_numbers(grid);
    const auto shown = pixels();
    EXPECT_EQ(shown, fullRepaint(grid)) << what;
  };
  step("first repaint over a scribbled board");
  grid[1][1] = '7';
  step("a digit placed");
  grid[9][9] = '3';
  grid[5][4] = '9';
  step("two digits placed");
  grid[1][1] = '0';
  step("a digit taken back");
  grid[5][4] = '2';
  step("a digit changed");
}

TEST_F(SolverTest, EveryPresentedFrameOfASearchIsAFullRepaintOfItsGrid) {
  // Searches that place, take back and pass settled cells, started on a scribbled board.
  const std::string cases[] = {
      std::string(81, '0'),
      "003020600900305001001806400008102900700000008006708200002609500800203009005010300",
      with(with(with(with(kSolved, 1, 1, '0'), 1, 2, '0'), 4, 1, '0'), 4, 2, '0'),
  };
  for (const std::string& start : cases) {
    SCOPED_TRACE(start);
    SetUp();
    setGrid(rowsOf(start));
    scribble();
    std::vector<std::size_t> frames;
    backend().onFrame = [&](Window&) { frames.push_back(hashOf(canvas())); };
    solve();
    backend().onFrame = nullptr;

    const SearchTrace trace(start);
    ASSERT_EQ(frames.size(), trace.grids.size());
    std::size_t wrong = 0;
    for (std::size_t k = 0; k < frames.size(); ++k) {
      fullRepaint(gridOf(trace.grids[k]));
      if (hashOf(canvas()) != frames[k] && wrong++ < 3) {
        ADD_FAILURE() << "frame " << k + 1 << " of " << frames.size() << " is not a full repaint of " << trace.grids[k];
      }
    }
    EXPECT_EQ(wrong, 0u);
    EXPECT_EQ(feldCells(), trace.grids.back());
  }
}

TEST_F(SolverTest, EverySearchStartsWithAFullRepaint) {
  // The second search passes the same digits as the first left on the board; what was drawn
  // in between must not survive it.
  setGrid(rowsOf(with(kSolved, 5, 5, '0')));
  solve();
  win().cur_Color = Color{0, 0, 0};
  win().draw_numbers();
  win().mark_square(2, 2);
  setGrid(rowsOf(kSolved));
  solve();
  const auto shown = pixels();
  EXPECT_EQ(shown, fullRepaint(gridOf(kSolved)));
}

TEST_F(SolverTest, ADigitInThePadCountsForItsRow) {
  // A game file may hold one: row 1 open, its pad the only digit that fits (1,1). The load
  // reports the contradiction, and the search finds no solution.
  std::vector<std::string> rows{"1000000000"};
  for (std::size_t r = 1; r < 9; ++r) rows.push_back("0" + kSolved.substr(r * 9, 9));
  loadGrid(rows);
  const std::size_t messages = backend().messages.size();
  solve();
  EXPECT_FALSE(win().flag_bruteSolved);
  EXPECT_EQ(backend().messages.size(), messages);
  EXPECT_EQ(win().feld[1], "1000000000");
}

// Whether a digit may go into a cell, by the rule read cell by cell: the cell holds "0", and the
// digit is neither in the row string (its pad included) nor in the cell's column or box.
bool possibleByRules(const StringArray& grid, int column, int row, char d) {
  const auto at = [&](int r, int c) { return grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; };
  if (at(row, column) != '0') return false;
  if (grid[static_cast<std::size_t>(row)].find(d) != std::string::npos) return false;
  for (const rule::Unit* unit : rule::unitsOf(row, column)) {
    for (const rule::Cell& c : unit->cells) {
      if (at(c.row, c.column) == d) return false;
    }
  }
  return true;
}

TEST_F(SolverTest, PossibleDigitsFollowTheRulesForEveryCell) {
  // The usual grid, and one whose pad holds a digit: every cell and digit of each is checked.
  const StringArray usual = gridOf(kPuzzle);
  StringArray padded = usual;
  padded[4] = "7" + padded[4].substr(1);
  const std::vector<StringArray> grids{usual, padded};
  for (std::size_t k = 0; k < grids.size(); ++k) {
    for (int row = 1; row <= 9; ++row) {
      for (int column = 1; column <= 9; ++column) {
        for (char d = '1'; d <= '9'; ++d) {
          EXPECT_EQ(win().brute_ret_possible(column, row, grids[k], std::string(1, d)),
                    possibleByRules(grids[k], column, row, d))
              << "grid " << k << ", row " << row << ", column " << column << ", digit " << d;
        }
      }
    }
  }
}

// A grid without a solution whose search runs for hours: (9,9) has no possible digit, which the
// search finds only once it has filled the rows above.
const std::string kHopeless = "........9" + std::string(63, '.') + "12345678.";

// Everything of the game that a stopped search must leave as it found it.
struct GameState {
  StringArray feld, org, undo;
  int undoCounter, selRow, selColumn, probe;
  std::string log;
  std::vector<bool> buttons;
  std::vector<std::uint32_t> board;
};

// What differs, for a failure message.
std::string differences(const GameState& a, const GameState& b) {
  std::string d;
  const auto note = [&](bool same, const char* what) { d += same ? "" : std::string(what) + " "; };
  note(a.feld == b.feld, "feld");
  note(a.org == b.org, "org");
  note(a.undo == b.undo && a.undoCounter == b.undoCounter, "history");
  note(a.selRow == b.selRow && a.selColumn == b.selColumn && a.probe == b.probe, "selection");
  note(a.log == b.log, "log");
  note(a.buttons == b.buttons, "buttons");
  note(a.board == b.board, "board");
  return d;
}

class StopTest : public SolverTest {
 protected:
  GameState state() {
    GameState s{win().feld,   win().org,    win().Undo_Memory, win().Undo_Counter,
                win().glob_z, win().glob_s, win().glob_probe,  editTextGetter(control("EditField1")),
                {},           pixels()};
    for (int k = 1; k <= 14; ++k) s.buttons.push_back(enabled("BevelButton" + std::to_string(k)));
    return s;
  }
  // Runs "Lösen" as the user chooses it and presses Esc at the `after`th time the back end
  // does its work; the times it did.
  int solveAndPressEscape(int after) {
    int events = 0;
    backend().duringEvents = [&] {
      if (++events == after) toolkit::dispatchKeyDown(win(), std::string(1, key_code::kEscape));
    };
    toolkit::chooseMenuItem(win(), *win().AblageLsen());
    backend().duringEvents = nullptr;
    return events;
  }
};

TEST_F(StopTest, EscStopsTheSearchAndLeavesTheGameAsItWas) {
  // In play, after a taken move, with a cell selected and an untested trial digit in it; and in
  // entry mode, with its frame. The board shows its digits in the colours they had, blue, green
  // and black, not as a repaint of the grid would.
  for (const bool entry : {false, true}) {
    SetUp();
    win().flag_bruteSolved = true;
    if (!entry) {
      // Loaded (its contradiction is reported), one move taken in (1,1), and a trial digit shown.
      loadGrid(rowStringsOf(kHopeless));
      win().Canvas1_MouseDown(15, 15);
      toolkit::dispatchAction(*control("BevelButton2"));
      toolkit::dispatchAction(*control("BevelButton10"));
      toolkit::dispatchAction(*control("BevelButton11"));
      ASSERT_EQ(win().Undo_Counter, 2);
      // The move's digit stays blue and its forced cells green on the board.
      win().Canvas1_MouseDown(4 * 30 + 15, 4 * 30 + 15);
      toolkit::dispatchAction(*control("BevelButton7"));
      ASSERT_TRUE(enabled("BevelButton10"));
      backend().messages.clear();
      backend().beeps = 0;
    } else {
      setGrid(rowsOf(kHopeless));
      for (const char k : {key_code::kDown, key_code::kRight, key_code::kRight}) {
        toolkit::dispatchKeyDown(win(), std::string(1, k));
      }
      // The givens stay blue, as they were typed.
    }
    const GameState before = state();
    ASSERT_NE(std::count(before.board.begin(), before.board.end(), Raster::argb(board::kTypedDigit)), 0)
        << "no blue digit on the board";
    // Thousands of repaints into the search, far from its end.
    EXPECT_EQ(solveAndPressEscape(200), 200) << "entry " << entry;
    EXPECT_EQ(differences(state(), before), "") << "entry " << entry;
    EXPECT_FALSE(win().flag_bruteSolved);
    EXPECT_EQ(backend().beeps, 0);
    EXPECT_TRUE(backend().messages.empty());
    EXPECT_TRUE(backend().unhandled.empty()) << backend().unhandled;
    EXPECT_FALSE(toolkit::quitRequested());
    // Nothing of the stop is left over for the next search.
    loadGrid(rowStringsOf(kPuzzle));
    solveAndPressEscape(0);
    EXPECT_EQ(feldCells(), kPuzzleSolution);
  }
}

TEST_F(StopTest, EscAfterASolutionIsFoundChangesNothing) {
  // Esc on the message that says the puzzle is solved: the solution stands.
  setGrid(rowsOf(kPuzzle));
  backend().duringMessage = [&] { toolkit::dispatchKeyDown(win(), std::string(1, key_code::kEscape)); };
  solveAndPressEscape(0);
  EXPECT_EQ(feldCells(), kPuzzleSolution);
  EXPECT_TRUE(win().flag_bruteSolved);
  ASSERT_EQ(backend().messages.size(), 1u);
  EXPECT_EQ(pixels(), fullRepaint(gridOf(kPuzzleSolution)));
}

TEST_F(StopTest, EscOnTheSolutionWithAnUntestedTrialShownChangesNothing) {
  // The way back from a solution is short: only with events at every yield does an Esc reach
  // it. Pressed on the message and at every yield from the moment the solution is written, it
  // leaves the game as the same search without Esc leaves it. Nothing in the grid is forced;
  // 2 in (1,1) is the trial digit.
  int afterMessage = 0;
  const auto solveWithATrialShown = [&](bool escape, GameState& after) {
    SetUp();
    loadGrid(rowStringsOf(kRectangle));
    ASSERT_EQ(feldCells(), kRectangle);
    win().Canvas1_MouseDown(15, 15);
    toolkit::dispatchAction(*control("BevelButton2"));
    ASSERT_TRUE(enabled("BevelButton10")) << "no untested trial digit";
    backend().messages.clear();
    backend().eventsAtEveryYield = true;
    const StringArray feldBefore = win().feld;
    const auto pressEscape = [&] { toolkit::dispatchKeyDown(win(), std::string(1, key_code::kEscape)); };
    if (escape) {
      backend().duringMessage = pressEscape;
      backend().duringEvents = [&] {
        if (win().feld == feldBefore) return;
        if (!backend().messages.empty()) ++afterMessage;
        pressEscape();
      };
    }
    toolkit::chooseMenuItem(win(), *win().AblageLsen());
    backend().duringEvents = nullptr;
    backend().duringMessage = nullptr;
    after = state();
  };
  GameState expected{}, escaped{};
  ASSERT_NO_FATAL_FAILURE(solveWithATrialShown(false, expected));
  ASSERT_NO_FATAL_FAILURE(solveWithATrialShown(true, escaped));
  EXPECT_GT(afterMessage, 0) << "no Esc on the way back";
  EXPECT_EQ(differences(escaped, expected), "");
  EXPECT_EQ(feldCells(), kSolved);
  EXPECT_TRUE(win().flag_bruteSolved);
  ASSERT_EQ(backend().messages.size(), 1u);
  EXPECT_EQ(backend().messages[0].text, "Gelöst ...");
  EXPECT_TRUE(backend().unhandled.empty()) << backend().unhandled;
  EXPECT_FALSE(toolkit::quitRequested());
}

TEST_F(StopTest, EscStopsOnlyTheSearch) {
  // Esc at the yields of another long handler (Start with its propagation) is dropped: the
  // handler runs to its end.
  setGrid(rowsOf(kPuzzle));
  const std::string forced = [&] {
    win().first_move();
    return feldCells();
  }();
  SetUp();
  setGrid(rowsOf(kPuzzle));
  backend().eventsAtEveryYield = true;
  int escapes = 0;
  backend().duringEvents = [&] {
    ++escapes;
    toolkit::dispatchKeyDown(win(), std::string(1, key_code::kEscape));
  };
  toolkit::runAsHandler([&] { win().first_move(); });
  backend().duringEvents = nullptr;
  EXPECT_GT(escapes, 0);
  EXPECT_EQ(feldCells(), forced);
  EXPECT_TRUE(backend().unhandled.empty()) << backend().unhandled;
}

}  // namespace
