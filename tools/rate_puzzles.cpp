// Rates puzzles for the collections: reads lines of 81 cells on standard input ("." or "0" for an
// empty cell; "#" lines and what follows a blank are passed over) and writes each puzzle with its
// level: "Leicht" (one right trial), "Mittel" or "Schwer" (two, with many or few pairs that finish
// it), "Teuflisch" (three or more), "Start" for one that "Start" alone finishes,
// "mehrdeutig" for one with several solutions, "unlösbar" for one with none, "ungültig" for a line
// that is no puzzle. With --level NAME only the puzzles of that level are written.
#include <cstring>
#include <iostream>
#include <string>

#include "tools/rating.h"

namespace {

std::string_view verdict(const rating::Rating& r) {
  switch (r.outcome) {
    case rating::Outcome::NoSolution:
      return "unlösbar";
    case rating::Outcome::SeveralSolutions:
      return "mehrdeutig";
    case rating::Outcome::Rated:
    case rating::Outcome::BeyondCap:
      break;
  }
  const std::string_view level = rating::levelOf(r);
  return level.empty() ? "Start" : level;
}

}  // namespace

int main(int argc, char** argv) {
  std::string_view only;
  if (argc == 3 && std::strcmp(argv[1], "--level") == 0) {
    only = argv[2];
  } else if (argc != 1) {
    std::cerr << "usage: bsudoku-rate [--level NAME] < puzzles\n";
    return 2;
  }
  std::ios::sync_with_stdio(false);
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const std::string cells = line.substr(0, line.find(' '));
    const std::optional<rating::Grid> grid = rating::parse(cells);
    const std::string_view level = grid ? verdict(rating::trialsNeeded(*grid, rating::kLevelCap)) : "ungültig";
    if (!only.empty() && level != only) continue;
    std::cout << (grid ? rating::format(*grid) : cells) << ' ' << level << '\n';
  }
  return 0;
}
