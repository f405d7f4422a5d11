// The backtracking solver behind "Lösen": a depth-first search over the cells in row-major
// order that draws every placement and removal on the board.
#include <array>
#include <iterator>
#include <string>

#include "model/board.h"
#include "model/control_names.h"
#include "model/fenster1.h"
#include "model/grid.h"
#include "model/rule.h"
#include "toolkit/runtime.h"

namespace {

// True for the characters that a repaint draws in their cell: "1" to "9".
inline bool isDigit(char c) { return c >= '1' && c <= '9'; }

// The cell of a solver grid at (row, column).
inline char& cellOf(StringArray& grid, int row, int column) {
  return grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}
inline char cellOf(const StringArray& grid, int row, int column) {
  return grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

// Paints the cell at position `at` of row string `row`, board row i, as a full repaint in the
// solver's colour would: grey, and its digit if it holds one. A cell left grey by the search
// (`grey`) needs no new grey. The window is shown and the pen set once for the cell: nothing
// between its two shapes can hide the window or change the pen.
inline void paintSolverCell(Window* window, Graphics* g, const std::string& row, std::size_t at, int i, bool grey) {
  const char ch = row[at];
  const int x0 = board::cellX(static_cast<int>(at));
  const int y0 = board::cellY(i);
  RuntimeShowWindow(window);
  graphicsPenHeightSetter(g, 1);
  graphicsPenWidthSetter(g, 1);
  if (!grey) {
    graphicsForeColorSetter(g, board::kCellBackground);
    const board::Rect cell = board::interior(x0, y0);
    RuntimeGraphicsFillRect(g, cell.x, cell.y, cell.width, cell.height);
  }
  if (isDigit(ch)) {
    graphicsForeColorSetter(g, board::kSolverDigit);
    RuntimeGraphicsDrawString(g, std::string_view(&row[at], 1), board::digitX(x0), board::digitY(y0), 0);
  }
  RuntimeBackgroundTask();
}

// Paints the cells of board row i whose character differs from what the last repaint left
// there (`painted`), or all of them when that is not known, and remembers the row.
void repaintRow(Window* window, Graphics* g, const std::string& row, int i, std::string& painted) {
  const bool known = !painted.empty();
  for (std::size_t at = 1; at < grid::kRowLength; ++at) {  // the pad is never drawn
    if (!known || painted[at] != row[at]) paintSolverCell(window, g, row, at, i, known && !isDigit(painted[at]));
  }
  painted = row;
}

// Marks the digits 1 to 9 that occur among the characters of `text`.
void markDigits(std::string_view text, std::array<bool, 10>& present) {
  for (char c : text) {
    if (isDigit(c)) present[static_cast<std::size_t>(c - '0')] = true;
  }
}

// The candidate string of the cell at (column, row) of `grid`, by the rules that ret_possible
// applies to feld: the digits, in ascending order, that occur neither in the row string (its
// pad included), nor in the column, nor in the box; "Fehler" for a cell that is not empty.
// The search computes them from the committed grid without touching feld or its sets.
std::string candidatesIn(const StringArray& grid, int column, int row) {
  if (cellOf(grid, row, column) != '0') return "Fehler";
  std::array<bool, 10> present{};
  markDigits(grid[static_cast<std::size_t>(row)], present);
  for (const rule::Unit* unit : rule::unitsOf(row, column)) {
    for (const rule::Cell& cell : unit->cells) {
      const char c = cellOf(grid, cell.row, cell.column);
      if (isDigit(c)) present[static_cast<std::size_t>(c - '0')] = true;
    }
  }
  std::string result;
  for (char d = '1'; d <= '9'; ++d) {
    if (!present[static_cast<std::size_t>(d - '0')]) result += d;
  }
  return result;
}

// The bit of a digit character "1" to "9" in a set of digits; 0 for any other character.
inline unsigned digitBit(char c) { return isDigit(c) ? 1U << (c - '0') : 0U; }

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

// The digits (as bits 1 to 9) that each row string (its pad included), column and box of a
// grid holds.
struct Fenster1::BruteUnits {
  std::array<unsigned, 10> row{};     // [r], r = 1 … 9
  std::array<unsigned, 10> column{};  // [c], c = 1 … 9
  std::array<unsigned, 10> box{};     // [b], b = 1 … 9

  explicit BruteUnits(const StringArray& grid) {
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
          last == "Fehler" ? std::string(1, cellOf(grid, row, column)) : last;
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
  brute_painted.fill(std::string());
  brute_paintedAll = false;
  // The user may stop the search (Esc). It works on its own copies, so feld, org, the history,
  // the log and the selection are as they were; the buttons are set back and the board shows
  // what it showed before: its digits in the colours they had, the selection's frame and an
  // untested trial digit.
  Control* boardCanvas = RuntimeControlReference(this, control_name::kBoard);
  canvasPictureSave(boardCanvas);
  if (toolkit::runStoppable([&] { brute_recursion(candidates, 1, grid); })) return;
  for (std::size_t k = 0; k < enabledBefore.size(); ++k) {
    controlEnabledSetter(RuntimeControlReference(this, kButtonsOfTheSearch[k]), enabledBefore[k]);
  }
  canvasPictureRestore(boardCanvas);
  WindowForceUpdateFrontBuffer(this);
}

void Fenster1::brute_recursion(StringArray& candidates, int n, StringArray& grid) {
  if (n < 1 || n > 81) return;  // past the last cell the table holds nothing to try
  BruteUnits units(grid);
  brute_search(candidates, n, grid, units);
}

void Fenster1::brute_search(StringArray& candidates, int n, StringArray& grid, BruteUnits& units) {
  const rule::Cell at = rule::cellOf(n);
  const std::string& e = candidates[static_cast<std::size_t>(n)];
  if (e.empty()) return;  // an open cell without any possible digit: this branch is dead
  char& cell = cellOf(grid, at.row, at.column);
  if (cell == '0') {
    unsigned& inRow = units.row[static_cast<std::size_t>(at.row)];
    unsigned& inColumn = units.column[static_cast<std::size_t>(at.column)];
    unsigned& inBox = units.box[static_cast<std::size_t>(rule::boxOf(at.row, at.column))];
    // An open cell: each candidate in turn, a single one as well, so that no cell of a
    // reported solution stays empty.
    for (const char c : e) {
      const unsigned bit = digitBit(c);
      if (bit != 0 && cell == '0' && ((inRow | inColumn | inBox) & bit) == 0) {
        // Only a digit that none of the cell's units held is written, so taking it out again
        // leaves none of them holding it.
        cell = c;
        inRow ^= bit;
        inColumn ^= bit;
        inBox ^= bit;
        brute_draw_changed_cell(grid, at.column, at.row);
        if (n == 81) announceSolved(*this, grid);
        if (!flag_bruteSolved) {
          if (n < 81) brute_search(candidates, n + 1, grid, units);
          if (!flag_bruteSolved) {
            cell = '0';
            inRow ^= bit;
            inColumn ^= bit;
            inBox ^= bit;
            brute_draw_changed_cell(grid, at.column, at.row);
          }
        }
      }
      RuntimeBackgroundTask();
    }
    return;
  }
  // A settled cell: nothing is placed or tested, and nothing changed since the last repaint.
  brute_draw_changed_cell(grid, 0, 0);
  if (n == 81) announceSolved(*this, grid);
  if (!flag_bruteSolved && n < 81) brute_search(candidates, n + 1, grid, units);
}

bool Fenster1::brute_ret_possible(int column, int row, const StringArray& grid, const std::string& digit) {
  if (digit.size() != 1) return false;  // only ever one digit
  const char d = digit[0];
  if (cellOf(grid, row, column) != '0') return false;
  if (grid[static_cast<std::size_t>(row)].find(d) != std::string::npos) return false;  // the pad counts
  for (const rule::Cell& peer : rule::peers(row, column)) {
    if (cellOf(grid, peer.row, peer.column) == d) return false;
  }
  return true;
}

// Paints what a full repaint of the grid in the solver's colour would paint, but only the cells
// whose character differs from what the last repaint of this search left there: a cell's pixels
// depend on its character alone. The yields, the showing of the window and the flush stay.
void Fenster1::brute_draw_numbers(const StringArray& grid) {
  Graphics* g = canvasGraphicsGetter(RuntimeControlReference(this, control_name::kBoard));
  for (int i = 1; i <= 9; ++i) {
    std::string& painted = brute_painted[static_cast<std::size_t>(i - 1)];
    const std::string& row = grid[static_cast<std::size_t>(i)];
    if (painted != row) repaintRow(this, g, row, i, painted);
    RuntimeBackgroundTask();
  }
  brute_paintedAll = std::none_of(brute_painted.begin(), brute_painted.end(),
                                  [](const std::string& painted) { return painted.empty(); });
  WindowForceUpdateFrontBuffer(this);
  RuntimeShowWindow(this);
}

// The same repaint as brute_draw_numbers, with the same yields, looking only at the cell that
// can have changed once every row's last painting is known.
void Fenster1::brute_draw_changed_cell(const StringArray& grid, int column, int row) {
  if (!brute_paintedAll) {
    brute_draw_numbers(grid);
    return;
  }
  if (column >= 1 && column <= 9 && row >= 1 && row <= 9) {
    char& before = brute_painted[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column)];
    const std::string& line = grid[static_cast<std::size_t>(row)];
    const auto at = static_cast<std::size_t>(column);
    if (line[at] != before) {
      paintSolverCell(this, canvasGraphicsGetter(RuntimeControlReference(this, control_name::kBoard)), line, at, row,
                      !isDigit(before));
      before = line[at];
    }
  }
  RuntimeBackgroundTask(9);  // one for each row, as brute_draw_numbers passes them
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
