// How hard a puzzle is for this game's player: how many right trials ("Test" on a digit) it
// takes, on top of the forced cells that "Start" and "Test" fill, to finish the puzzle, and for
// two trials, in how many ways the player can pick them. A small library of its own, for the
// program that rates the collections and for the tests that hold the shipped collections to their
// levels: of the game it reads only the rule as data (model/rule.h), and links nothing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rating {

// The 81 cells row by row, 0 for an empty cell, 1 to 9 for a digit.
using Grid = std::array<std::uint8_t, 81>;

// The grid of a line of 81 cells: "1" to "9", "0" or "." for an empty cell. Nothing for any other
// line (a line of another length, another character, a digit twice in a row, column or box).
std::optional<Grid> parse(std::string_view line);
// The 81 cells as one line, "." for an empty cell.
std::string format(const Grid& grid);

// The propagation of "Start" and "Test": passes over the empty cells in reading order, each cell
// taking the one digit missing from its row, its column and its box, if only one is (cells filled
// earlier in the same pass count), until a pass fills nothing. A cell with no digit left stops it
// where it stands.
struct Propagation {
  Grid grid{};
  bool contradiction = false;
  int row = 0;  // from 1: the cell without a digit, when there is a contradiction
  int column = 0;
};
Propagation propagate(const Grid& grid);

// How many solutions the grid has, counted up to `limit`.
int countSolutions(const Grid& grid, int limit = 2);

// A trial the player got right: the cell's digit of the solution, from 1 for row and column.
struct Trial {
  int row = 0;
  int column = 0;
  int digit = 0;
};

enum class Outcome {
  Rated,             // `trials` right trials finish it, and no fewer do
  NoSolution,        // the givens break the rule or lead nowhere
  SeveralSolutions,  // no trial can be known to be right
  BeyondCap,         // more trials than the cap are needed
};

struct Rating {
  Outcome outcome = Outcome::NoSolution;
  int trials = 0;                // 0: "Start" alone finishes it
  std::vector<Trial> finishing;  // one set of `trials` trials that finishes it, by reading order
  int pairs = 0;                 // for two trials: the finishing pairs, counted up to kManyPairs
};

// The fewest right trials that finish the puzzle after "Start": the smallest set of empty cells
// of the position after "Start" whose solution digits, with the forced cells that follow, fill
// every cell. Sets of up to `cap` cells are searched.
Rating trialsNeeded(const Grid& puzzle, int cap);

// One finishing set of the fewest trials, or nothing when the puzzle has no single solution or
// needs more than `cap` trials.
std::optional<std::vector<Trial>> finishingTrials(const Grid& puzzle, int cap);

// How many pairs of empty cells of the position after "Start" finish the puzzle with their
// solution digits and what these force, counted up to `limit`; 0 when the puzzle has no single
// solution.
int finishingPairs(const Grid& puzzle, int limit);

// The levels of the collections: 1 trial "Leicht"; 2 trials "Mittel" when many pairs finish the
// puzzle, "Schwer" when few do, so that the player has few ways to the end; 3 and more
// "Teuflisch". A search with this cap tells every level apart.
constexpr int kLevelCap = 3;
// From this many finishing pairs on, a puzzle of two trials is "Mittel". The median of the pairs
// of some 6300 puzzles of two trials among qqwing's candidates (two runs of 6000 candidates each
// gave 24), so that the two levels share that group about evenly.
constexpr int kManyPairs = 24;
// The level's name, empty for a puzzle that "Start" alone finishes; `pairs` counts for 2 trials.
std::string_view levelName(int trials, int pairs);
// The level of a puzzle rated with kLevelCap as its name; empty when it has none (no single
// solution, or "Start" alone finishes it).
std::string_view levelOf(const Rating& rating);

}  // namespace rating
