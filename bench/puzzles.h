// Puzzle files of the benchmark, read by the game's own reader and checked whole before any
// puzzle is run.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace bench {

// The puzzles of a file, each as 81 characters "0" to "9" in reading order ("0" is empty), or
// the German text of the first fault.
struct PuzzleList {
  std::vector<std::string> puzzles;
  std::optional<std::string> error;
};

// Reads `in` as "Laden" reads a file: as much of it as the game reads, in any form the game
// loads (a game file, lines of 81 cells, a grid of nine lines), and every puzzle of it, refused
// as the game refuses it when a given is repeated in a row, a column or a box. The fault is the
// game's reason, with the number of the puzzle when the file holds more than one.
PuzzleList readPuzzles(std::istream& in);

}  // namespace bench
