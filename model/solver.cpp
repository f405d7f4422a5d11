// The backtracking solver behind "Lösen": a depth-first search over the cells in row-major
// order that draws every placement and removal on the board.
#include <array>
#include <cstdint>
#include <optional>
#include <iterator>
#include <string>

#include "model/board.h"
#include "model/board_painter.h"
#include "model/control_names.h"
#include "model/fenster1.h"
#include "model/grid.h"
#include "model/rule.h"
#include "toolkit/runtime.h"

namespace {

// The digit of a solver grid at (row, column), "0" for an empty cell.
inline char& digitAt(StringArray& grid, int row, int column) {
  return grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}
inline char digitAt(const StringArray& grid, int row, int column) {
  return grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

// Marks the digits 1 to 9 that occur among the characters of `text`.
void markDigits(std::string_view text, std::array<bool, 10>& present) {
  for (char c : text) {
    if (board::isDigit(c)) present[static_cast<std::size_t>(c - '0')] = true;
  }
}

// The candidate string of the cell at (column, row) of `grid`, by the rules that ret_possible
// applies to feld: the digits, in ascending order, that occur neither in the row string (its
// pad included), nor in the column, nor in the box; "Fehler" for a cell that is not empty.
// The search computes them from the committed grid without touching feld or its sets.
std::string candidatesIn(const StringArray& grid, int column, int row) {
  if (digitAt(grid, row, column) != '0') return "Fehler";
  std::array<bool, 10> present{};
  markDigits(grid[static_cast<std::size_t>(row)], present);
  for (const rule::Unit* unit : rule::unitsOf(row, column)) {
    for (const rule::Cell& cell : unit->cells) {
      const char c = digitAt(grid, cell.row, cell.column);
      if (board::isDigit(c)) present[static_cast<std::size_t>(c - '0')] = true;
    }
  }
  std::string result;
  for (char d = '1'; d <= '9'; ++d) {
    if (!present[static_cast<std::size_t>(d - '0')]) result += d;
  }
  return result;
}

// The bit of a digit character "1" to "9" in a set of digits; 0 for any other character.
inline unsigned digitBit(char c) { return static_cast<unsigned char>(c - '1') < 9 ? 2U << (c - '1') : 0U; }

// The buttons whose enabled state the candidate pass changes: the digit buttons, "Test",
// "Nehmen" and "Reset".
const std::string kButtonsOfTheSearch[] = {
    control_name::digitButton(1),           control_name::digitButton(2),
    control_name::digitButton(3),           control_name::digitButton(4),
    control_name::digitButton(5),           control_name::digitButton(6),
    control_name::digitButton(7),           control_name::digitButton(8),
    control_name::digitButton(9),           std::string(control_name::kTestButton),
    std::string(control_name::kTakeButton), std::string(control_name::kResetButton)};

// The end of a search that filled the last cell: the grid becomes feld, with a beep and the
// message.
void announceSolved(Fenster1& window, const StringArray& grid) {
  // A solution stands: the search can no longer be stopped once it writes feld.
  toolkit::endStoppable();
  window.brute_solved(grid);
  RuntimeBeep();
  RuntimeMsgBox("Gelöst ...");
}

}  // namespace

// The search's state: for each cell, where it lies in the grid and what to try there, and the
// digits (as bits 1 to 9) that each row string (its pad included), column and box of the grid
// holds, so that trying a candidate reads three words.
struct Fenster1::BruteSearch {
  struct Cell {
    char* at = nullptr;  // the cell's character in the solver grid
    std::uint8_t row = 0;
    std::uint8_t column = 0;
    std::uint8_t box = 0;
  };
  std::array<Cell, 82> cells{};  // [n], n = 1 … 81
  std::array<unsigned, 10> row{};
  std::array<unsigned, 10> column{};
  std::array<unsigned, 10> box{};
  StringArray& grid;
  const StringArray& candidates;

  BruteSearch(StringArray& g, const StringArray& table) : grid(g), candidates(table) {
    for (int n = 1; n <= 81; ++n) {
      const rule::Cell c = rule::cellNumbered(n);
      Cell& cell = cells[static_cast<std::size_t>(n)];
      cell.at = &digitAt(grid, c.row, c.column);
      cell.row = static_cast<std::uint8_t>(c.row);
      cell.column = static_cast<std::uint8_t>(c.column);
      cell.box = static_cast<std::uint8_t>(rule::boxOf(c.row, c.column));
    }
    for (int r = 1; r <= 9; ++r) {
      const std::string& line = grid[static_cast<std::size_t>(r)];
      row[static_cast<std::size_t>(r)] |= digitBit(line[0]);
      for (int c = 1; c <= 9; ++c) {
        const unsigned bit = digitBit(line[static_cast<std::size_t>(c)]);
        row[static_cast<std::size_t>(r)] |= bit;
        column[static_cast<std::size_t>(c)] |= bit;
        box[static_cast<std::size_t>(rule::boxOf(r, c))] |= bit;
      }
    }
  }
};

bool Fenster1::AblageLsen_Action() {
  brute_start();
  return false;
}

void Fenster1::brute_start() {
  StringArray candidates(83);
  StringArray grid = ::grid::newGrid();
  for (int row = 1; row <= 9; ++row) {
    grid[static_cast<std::size_t>(row)] = org[static_cast<std::size_t>(row)];
    RuntimeBackgroundTask();
  }
  // The candidates come from the committed grid, which the search starts from: during a tested
  // trial feld holds digits that org does not, and those must neither count as settled cells
  // nor narrow the other cells' candidates.
  std::string last;
  for (int row = 1; row <= 9; ++row) {
    for (int column = 1; column <= 9; ++column) {
      last = candidatesIn(grid, column, row);
      candidates[static_cast<std::size_t>(rule::cellNumber(row, column))] =
          last == "Fehler" ? std::string(1, digitAt(grid, row, column)) : last;
      RuntimeBackgroundTask();
    }
    RuntimeBackgroundTask();
  }
  // What the search changes of the window besides the board, kept for a stop.
  std::array<bool, std::size(kButtonsOfTheSearch)> enabledBefore{};
  for (std::size_t k = 0; k < enabledBefore.size(); ++k) {
    const Control* button = RuntimeControlReference(this, kButtonsOfTheSearch[k]);
    enabledBefore[k] = button != nullptr && button->enabled;
  }
  // The digit buttons end as the candidates of the last cell examined leave them.
  activate_beavels(last);
  flag_bruteSolved = false;
  // The search paints through one painter, which keeps the cells it found; it is forgotten
  // however the search ends, a quit that unwinds it included.
  board::SearchPainter cells(painter());
  struct Searching {
    Fenster1& window;
    Searching(Fenster1& w, board::SearchPainter& p) : window(w) {
      window.brute_painter = &p;
      window.brute_paintedAll = false;
    }
    ~Searching() {
      window.brute_painter = nullptr;
      window.brute_paintedAll = false;
    }
    Searching(const Searching&) = delete;
    Searching& operator=(const Searching&) = delete;
  } searching(*this, cells);
  // The user may stop the search (Esc). It works on its own copies, so feld, org, the history,
  // the log and the selection are as they were; the buttons are set back and the board shows
  // what it showed before: its digits in the colours they had, the selection's frame and an
  // untested trial digit.
  Control* boardCanvas = RuntimeControlReference(this, control_name::kBoard);
  canvasPictureSave(boardCanvas);
  const board::DrawnBoard drawnBefore = drawn;
  if (toolkit::runStoppable([&] { brute_recursion(candidates, 1, grid); })) return;
  drawn = drawnBefore;
  for (std::size_t k = 0; k < enabledBefore.size(); ++k) {
    controlEnabledSetter(RuntimeControlReference(this, kButtonsOfTheSearch[k]), enabledBefore[k]);
  }
  canvasPictureRestore(boardCanvas);
  WindowForceUpdateFrontBuffer(this);
}

// The same repaint as brute_draw_numbers, with the same yields, for a grid that did not change.
[[gnu::always_inline]] inline void Fenster1::brute_draw_unchanged(const StringArray& grid) {
  if (!brute_paintedAll) {
    brute_draw_numbers(grid);
    return;
  }
  RuntimeBackgroundTask(9);  // one for each row, as brute_draw_numbers passes them
  WindowForceUpdateFrontBuffer(this);
  RuntimeShowWindow(this);
}

// The same repaint as brute_draw_numbers, with the same yields, for a grid of which only the
// cell at `index` (in the record) can differ from the last repaint, now holding `ch`.
[[gnu::always_inline]] inline void Fenster1::brute_draw_changed_cell(const StringArray& grid, std::size_t index,
                                                                     char ch) {
  if (brute_paintedAll && brute_painter->paintSearchCell(index, ch)) RuntimeBackgroundTask();
  brute_draw_unchanged(grid);
}

void Fenster1::brute_recursion(StringArray& candidates, int n, StringArray& grid) {
  if (n < 1 || n > 81) return;  // past the last cell the table holds nothing to try
  BruteSearch search(grid, candidates);
  brute_search(search, n);
}

void Fenster1::brute_search(BruteSearch& search, int n) {
  // Settled cells in a row are passed in a loop: nothing is placed or tested there, and nothing
  // changed since the last repaint.
  for (;;) {
    if (search.candidates[static_cast<std::size_t>(n)].empty())
      return;  // an open cell without any possible digit: a dead branch
    if (*search.cells[static_cast<std::size_t>(n)].at == '0') break;
    brute_draw_unchanged(search.grid);
    if (n == 81) announceSolved(*this, search.grid);
    if (flag_bruteSolved || n >= 81) return;
    ++n;
  }
  const BruteSearch::Cell& at = search.cells[static_cast<std::size_t>(n)];
  char& cell = *at.at;
  unsigned& inRow = search.row[at.row];
  unsigned& inColumn = search.column[at.column];
  unsigned& inBox = search.box[at.box];
  // What the cell's units hold now; a try taken back leaves them so again.
  const unsigned blocked = inRow | inColumn | inBox;
  // An open cell: each candidate in turn, a single one as well, so that no cell of a reported
  // solution stays empty. Once the search has solved, the cell stays filled and refuses the rest.
  for (const char c : search.candidates[static_cast<std::size_t>(n)]) {
    const unsigned bit = digitBit(c) & ~blocked;
    if (bit != 0 && cell == '0') {
      // Only a digit that none of the cell's units held is written, so taking it out again
      // leaves none of them holding it.
      cell = c;
      inRow ^= bit;
      inColumn ^= bit;
      inBox ^= bit;
      brute_draw_changed_cell(search.grid, static_cast<std::size_t>(n - 1), c);
      if (n == 81) announceSolved(*this, search.grid);
      if (!flag_bruteSolved) {
        if (n < 81) brute_search(search, n + 1);
        if (!flag_bruteSolved) {
          cell = '0';
          inRow ^= bit;
          inColumn ^= bit;
          inBox ^= bit;
          brute_draw_changed_cell(search.grid, static_cast<std::size_t>(n - 1), '0');
        }
      }
    }
    RuntimeBackgroundTask();
  }
}

bool Fenster1::brute_ret_possible(int column, int row, const StringArray& grid, const std::string& digit) {
  if (digit.size() != 1) return false;  // only ever one digit
  const char d = digit[0];
  if (digitAt(grid, row, column) != '0') return false;
  if (grid[static_cast<std::size_t>(row)].find(d) != std::string::npos) return false;  // the pad counts
  for (const rule::Cell& peer : rule::peers(row, column)) {
    if (digitAt(grid, peer.row, peer.column) == d) return false;
  }
  return true;
}

// Paints what a full repaint of the grid in the solver's colour would paint. The first repaint
// of a search paints every cell; after it only the cells whose digit differs from what the
// painter's record says: a cell's pixels depend on its digit alone while the search runs. The
// yields, the showing of the window and the flush stay.
void Fenster1::brute_draw_numbers(const StringArray& grid) {
  // Outside a search every repaint is a first one.
  std::optional<board::SearchPainter> own;
  if (brute_painter == nullptr) {
    own.emplace(painter());
    brute_paintedAll = false;
  }
  board::SearchPainter& cells = brute_painter != nullptr ? *brute_painter : *own;
  for (int i = 1; i <= 9; ++i) {
    const std::string& row = grid[static_cast<std::size_t>(i)];
    for (int c = 1; c <= 9; ++c) {  // the pad is never drawn
      const char ch = board::isDigit(row[static_cast<std::size_t>(c)]) ? row[static_cast<std::size_t>(c)] : '0';
      if (!brute_paintedAll) {
        cells.repaintForSearch(i, c, ch);
        RuntimeBackgroundTask();
      } else if (cells.paintSearchCell(board::DrawnBoard::index(i, c), ch)) {
        RuntimeBackgroundTask();
      }
    }
    RuntimeBackgroundTask();
  }
  brute_paintedAll = brute_painter != nullptr;
  WindowForceUpdateFrontBuffer(this);
  RuntimeShowWindow(this);
}

void Fenster1::brute_solved(const StringArray& grid) {
  for (int row = 1; row <= 9; ++row) {
    feld[static_cast<std::size_t>(row)] = grid[static_cast<std::size_t>(row)];
    RuntimeBackgroundTask();
  }
  flag_bruteSolved = true;
}
