// The rating's propagation, solution counter and search, on bitmasks of the digits each row,
// column and box holds.
#include "tools/rating.h"

#include <bit>

#include "model/rule.h"

namespace rating {

namespace {

constexpr std::uint16_t kAllDigits = 0x1FF;  // bit d - 1 for digit d

// Cells, rows, columns and boxes count from 0 here, as bitmask and array indices; the rule
// itself, which counts from 1, is the game's (model/rule.h).
constexpr int rowOf(int cell) { return cell / 9; }
constexpr int columnOf(int cell) { return cell % 9; }
constexpr int boxOf(int cell) { return rule::boxOf(rowOf(cell) + 1, columnOf(cell) + 1) - 1; }

// A grid with the digits its rows, columns and boxes hold.
struct Board {
  Grid cells{};
  std::array<std::uint16_t, 9> row{};
  std::array<std::uint16_t, 9> column{};
  std::array<std::uint16_t, 9> box{};
  int empty = 0;

  explicit Board(const Grid& grid) : cells(grid) {
    for (int i = 0; i < 81; ++i) {
      if (cells[static_cast<std::size_t>(i)] == 0) {
        ++empty;
      } else {
        mark(i, cells[static_cast<std::size_t>(i)]);
      }
    }
  }

  void mark(int cell, int digit) {
    const auto bit = static_cast<std::uint16_t>(1u << (digit - 1));
    row[static_cast<std::size_t>(rowOf(cell))] |= bit;
    column[static_cast<std::size_t>(columnOf(cell))] |= bit;
    box[static_cast<std::size_t>(boxOf(cell))] |= bit;
  }
  void unmark(int cell, int digit) {
    const auto keep = static_cast<std::uint16_t>(~(1u << (digit - 1)));
    row[static_cast<std::size_t>(rowOf(cell))] &= keep;
    column[static_cast<std::size_t>(columnOf(cell))] &= keep;
    box[static_cast<std::size_t>(boxOf(cell))] &= keep;
  }
  void place(int cell, int digit) {
    cells[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>(digit);
    mark(cell, digit);
    --empty;
  }
  void clear(int cell) {
    unmark(cell, cells[static_cast<std::size_t>(cell)]);
    cells[static_cast<std::size_t>(cell)] = 0;
    ++empty;
  }
  // The digits missing from the cell's row, column and box.
  std::uint16_t missing(int cell) const {
    return static_cast<std::uint16_t>(kAllDigits & ~(row[static_cast<std::size_t>(rowOf(cell))] |
                                                     column[static_cast<std::size_t>(columnOf(cell))] |
                                                     box[static_cast<std::size_t>(boxOf(cell))]));
  }
};

// The digit of a set that holds one.
int digitOf(std::uint16_t single) { return std::countr_zero(single) + 1; }

// The passes of "Start" and "Test" over the board; the first cell without a digit, or -1.
int propagateBoard(Board& board) {
  bool wrote = true;
  while (wrote) {
    wrote = false;
    for (int i = 0; i < 81; ++i) {
      if (board.cells[static_cast<std::size_t>(i)] != 0) continue;
      const std::uint16_t candidates = board.missing(i);
      if (candidates == 0) return i;
      if (std::has_single_bit(candidates)) {
        board.place(i, digitOf(candidates));
        wrote = true;
      }
    }
  }
  return -1;
}

// The rule's 20 peers of each cell, as indices from 0.
using Peers = std::array<std::array<std::uint8_t, 20>, 81>;
const Peers& peers() {
  static const Peers table = [] {
    Peers t{};
    for (int i = 0; i < 81; ++i) {
      std::size_t n = 0;
      for (const rule::Cell& peer : rule::peers(rowOf(i) + 1, columnOf(i) + 1))
        t[static_cast<std::size_t>(i)][n++] = static_cast<std::uint8_t>(rule::cellNumber(peer.row, peer.column) - 1);
    }
    return t;
  }();
  return table;
}

// A right digit and what it forces. Only the peers of a cell just filled can come down to one
// digit, so they alone are looked at again. With right digits no cell runs out of digits and
// every order of filling ends in the same grid, the one the passes of "Start" and "Test" reach.
void placeAndForce(Board& board, int cell, int digit) {
  std::array<std::uint8_t, 81> filled{};
  std::size_t top = 0;
  board.place(cell, digit);
  filled[top++] = static_cast<std::uint8_t>(cell);
  while (top > 0) {
    const std::uint8_t from = filled[--top];
    for (const std::uint8_t peer : peers()[from]) {
      if (board.cells[peer] != 0) continue;
      const std::uint16_t candidates = board.missing(peer);
      if (std::has_single_bit(candidates)) {
        board.place(peer, digitOf(candidates));
        filled[top++] = peer;
      }
    }
  }
}

// Counts solutions by trying the digits of the empty cell with the fewest, up to `limit`; the
// first solution found is kept in `first`.
void countFrom(Board& board, int limit, int& count, Grid& first) {
  if (board.empty == 0) {
    if (count++ == 0) first = board.cells;
    return;
  }
  int best = -1;
  int fewest = 10;
  for (int i = 0; i < 81 && fewest > 1; ++i) {
    if (board.cells[static_cast<std::size_t>(i)] != 0) continue;
    const int n = std::popcount(board.missing(i));
    if (n < fewest) {
      fewest = n;
      best = i;
    }
  }
  if (fewest == 0) return;
  for (std::uint16_t left = board.missing(best); left != 0 && count < limit; left &= left - 1) {
    board.place(best, std::countr_zero(left) + 1);
    countFrom(board, limit, count, first);
    board.clear(best);
  }
}

// Whether every cell holds 0 to 9 and no digit stands twice in a row, column or box.
bool keepsRule(const Grid& grid) {
  Board board(Grid{});
  for (int i = 0; i < 81; ++i) {
    const int d = grid[static_cast<std::size_t>(i)];
    if (d == 0) continue;
    if (d > 9 || (board.missing(i) & (1u << (d - 1))) == 0) return false;
    board.place(i, d);
  }
  return true;
}

// How many solutions, up to `limit`; the first one found is kept in `first`.
int solutions(const Grid& grid, int limit, Grid& first) {
  if (!keepsRule(grid)) return 0;
  Board board(grid);
  int count = 0;
  countFrom(board, limit, count, first);
  return count;
}

// Whether `depth` more right trials, in cells after `from` that are still empty, finish the
// board; the cells of the trials that do are appended to `chosen`. Right digits never
// contradict, and what they force only grows with them, so a cell that the trials before it
// have filled would add nothing and is passed over.
bool finishes(const Board& board, const Grid& solution, int from, int depth, std::vector<int>& chosen) {
  for (int i = from; i < 81; ++i) {
    if (board.cells[static_cast<std::size_t>(i)] != 0) continue;
    Board next = board;
    placeAndForce(next, i, solution[static_cast<std::size_t>(i)]);
    chosen.push_back(i);
    if (depth == 1 ? next.empty == 0 : finishes(next, solution, i + 1, depth - 1, chosen)) return true;
    chosen.pop_back();
  }
  return false;
}

// How many pairs of cells, empty in `start`, finish the board with their solution digits,
// counted up to `limit`. A second cell that the first one forces adds nothing to it: the pair
// finishes when the first alone does.
int countPairs(const Board& start, const Grid& solution, int limit) {
  int count = 0;
  for (int i = 0; i < 81; ++i) {
    if (start.cells[static_cast<std::size_t>(i)] != 0) continue;
    Board first = start;
    placeAndForce(first, i, solution[static_cast<std::size_t>(i)]);
    for (int j = i + 1; j < 81; ++j) {
      if (start.cells[static_cast<std::size_t>(j)] != 0) continue;
      bool finished = first.empty == 0;
      if (!finished && first.cells[static_cast<std::size_t>(j)] == 0) {
        Board both = first;
        placeAndForce(both, j, solution[static_cast<std::size_t>(j)]);
        finished = both.empty == 0;
      }
      if (finished && ++count >= limit) return count;
    }
  }
  return count;
}

}  // namespace

std::optional<Grid> parse(std::string_view line) {
  if (line.size() != 81) return std::nullopt;
  Grid grid{};
  for (std::size_t i = 0; i < 81; ++i) {
    const char c = line[i];
    if (c >= '1' && c <= '9') {
      grid[i] = static_cast<std::uint8_t>(c - '0');
    } else if (c != '0' && c != '.') {
      return std::nullopt;
    }
  }
  if (!keepsRule(grid)) return std::nullopt;
  return grid;
}

std::string format(const Grid& grid) {
  std::string line;
  for (const std::uint8_t d : grid) line += d == 0 ? '.' : static_cast<char>('0' + d);
  return line;
}

Propagation propagate(const Grid& grid) {
  Board board(grid);
  const int stuck = propagateBoard(board);
  Propagation result;
  result.grid = board.cells;
  if (stuck >= 0) {
    result.contradiction = true;
    result.row = rowOf(stuck) + 1;
    result.column = columnOf(stuck) + 1;
  }
  return result;
}

int countSolutions(const Grid& grid, int limit) {
  Grid first{};
  return solutions(grid, limit, first);
}

Rating trialsNeeded(const Grid& puzzle, int cap) {
  Rating rating;
  Grid solution{};
  const int count = solutions(puzzle, 2, solution);
  if (count != 1) {
    rating.outcome = count == 0 ? Outcome::NoSolution : Outcome::SeveralSolutions;
    return rating;
  }
  // Forced cells are the solution's digits, so the position after "Start" holds no contradiction.
  Board start(puzzle);
  propagateBoard(start);
  if (start.empty == 0) {
    rating.outcome = Outcome::Rated;
    return rating;
  }
  std::vector<int> chosen;
  for (int k = 1; k <= cap; ++k) {
    if (finishes(start, solution, 0, k, chosen)) {
      rating.outcome = Outcome::Rated;
      rating.trials = k;
      if (k == 2) rating.pairs = countPairs(start, solution, kManyPairs);
      for (const int cell : chosen)
        rating.finishing.push_back({rowOf(cell) + 1, columnOf(cell) + 1, solution[static_cast<std::size_t>(cell)]});
      return rating;
    }
  }
  rating.outcome = Outcome::BeyondCap;
  return rating;
}

std::optional<std::vector<Trial>> finishingTrials(const Grid& puzzle, int cap) {
  Rating rating = trialsNeeded(puzzle, cap);
  if (rating.outcome != Outcome::Rated) return std::nullopt;
  return std::move(rating.finishing);
}

int finishingPairs(const Grid& puzzle, int limit) {
  Grid solution{};
  if (solutions(puzzle, 2, solution) != 1) return 0;
  Board start(puzzle);
  propagateBoard(start);
  return countPairs(start, solution, limit);
}

std::string_view levelName(int trials, int pairs) {
  switch (trials) {
    case 0:
      return {};
    case 1:
      return "Leicht";
    case 2:
      return pairs >= kManyPairs ? "Mittel" : "Schwer";
    default:
      return "Teuflisch";
  }
}

std::string_view levelOf(const Rating& rating) {
  if (rating.outcome == Outcome::BeyondCap) return levelName(kLevelCap + 1, 0);
  if (rating.outcome != Outcome::Rated) return {};
  return levelName(rating.trials, rating.pairs);
}

}  // namespace rating
