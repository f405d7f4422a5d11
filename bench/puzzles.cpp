// Reading and checking the benchmark's puzzle file.
#include "bench/puzzles.h"

#include <variant>

#include "files/puzzle_reader.h"
#include "model/grid.h"

namespace bench {

PuzzleList readPuzzles(std::istream& in) {
  PuzzleList list;
  // One byte more than the game reads tells, as it does for the game, that the file goes on.
  std::string bytes(puzzle_reader::kReadBytes + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) {
    list.error = "Die Datei konnte nicht gelesen werden";
    return list;
  }
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  const bool cut = bytes.size() > puzzle_reader::kReadBytes;
  if (cut) bytes.resize(puzzle_reader::kReadBytes);

  auto read = puzzle_reader::readPuzzles(bytes, cut);
  if (auto* reason = std::get_if<std::string>(&read)) {
    list.error = std::move(*reason);
    return list;
  }
  const puzzle_reader::Puzzles& puzzles = std::get<puzzle_reader::Puzzles>(read);
  for (std::size_t i = 0; i < puzzles.size(); ++i) {
    const std::string name = puzzles.size() > 1 ? "Rätsel " + std::to_string(i + 1) : std::string();
    if (auto repeat = puzzle_reader::repeatedDigit(puzzles[i], name)) {
      list.error = std::move(*repeat);
      return list;
    }
    std::string cells;
    for (const std::string& row : grid::rowsOfSnapshot(puzzles[i])) cells += row.substr(1);
    list.puzzles.push_back(std::move(cells));
  }
  return list;
}

}  // namespace bench
