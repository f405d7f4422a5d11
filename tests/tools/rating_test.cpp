// The rating of puzzles: its propagation against the game's "Start", the fewest right trials and
// the finishing pairs of a few puzzles, and the shipped collections, each puzzle with one solution and its file's
// level.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "files/puzzle_reader.h"
#include "support/fixture.h"
#include "tools/rating.h"

namespace {

const std::vector<std::string> kLevels = {"Leicht", "Mittel", "Schwer", "Teuflisch"};

rating::Grid gridOf(const std::string& cells) {
  const std::optional<rating::Grid> grid = rating::parse(cells);
  if (!grid) ADD_FAILURE() << "no puzzle: " << cells;
  return grid.value_or(rating::Grid{});
}

// The 81 cells of a history snapshot (nine row strings with their pads).
std::string cellsOfSnapshot(const std::string& snapshot) {
  std::string cells;
  for (std::size_t r = 0; r < 9; ++r) cells += snapshot.substr(r * 10 + 1, 9);
  return cells;
}

// The puzzles of a shipped collection, read as the game reads it; each as 81 cells.
std::vector<std::string> collection(const std::string& level) {
  const std::string path = std::string(BSUDOKU_COLLECTIONS_DIR) + "/" + level + ".sdm";
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  if (!in) ADD_FAILURE() << "cannot read " << path;
  const auto read = puzzle_reader::readPuzzles(bytes.str(), false);
  if (const auto* reason = std::get_if<std::string>(&read)) {
    ADD_FAILURE() << path << ": " << *reason;
    return {};
  }
  std::vector<std::string> puzzles;
  for (const std::string& snapshot : std::get<puzzle_reader::Puzzles>(read)) {
    const std::string name = "Rätsel " + std::to_string(puzzles.size() + 1);
    if (const auto repeat = puzzle_reader::repeatedDigit(snapshot, name)) ADD_FAILURE() << path << ": " << *repeat;
    puzzles.push_back(cellsOfSnapshot(snapshot));
  }
  return puzzles;
}

// The grid after the trials and what they force.
rating::Grid afterTrials(const rating::Grid& puzzle, const std::vector<rating::Trial>& trials) {
  rating::Grid grid = rating::propagate(puzzle).grid;
  for (const rating::Trial& t : trials)
    grid[static_cast<std::size_t>((t.row - 1) * 9 + t.column - 1)] = static_cast<std::uint8_t>(t.digit);
  return rating::propagate(grid).grid;
}

bool full(const rating::Grid& grid) { return std::count(grid.begin(), grid.end(), 0) == 0; }

// How many sets of `size` cells, empty after "Start", finish the puzzle with the solution's
// digits: every set tried, none passed over.
int setsFinishing(const rating::Grid& start, const rating::Grid& solution, std::size_t size) {
  std::vector<int> empty;
  for (int i = 0; i < 81; ++i)
    if (start[static_cast<std::size_t>(i)] == 0) empty.push_back(i);
  if (size > empty.size()) return 0;
  std::vector<bool> pick(empty.size(), false);
  std::fill(pick.end() - static_cast<long>(size), pick.end(), true);
  int count = 0;
  do {
    rating::Grid grid = start;
    for (std::size_t k = 0; k < empty.size(); ++k)
      if (pick[k]) grid[static_cast<std::size_t>(empty[k])] = solution[static_cast<std::size_t>(empty[k])];
    if (full(rating::propagate(grid).grid)) ++count;
  } while (std::next_permutation(pick.begin(), pick.end()));
  return count;
}

struct RatedCase {
  const char* what;
  std::string puzzle;
  rating::Outcome outcome;
  int trials;
  int pairs;  // the finishing pairs of a puzzle of two trials
  std::string_view level;
  int cap = rating::kLevelCap;
};

// The case's name alone, so that CTest's test names carry no bytes of the case.
void PrintTo(const RatedCase& c, std::ostream* os) { *os << c.what; }

class RatingCases : public ::testing::TestWithParam<RatedCase> {};

TEST_P(RatingCases, FewestTrialsFinishAndNoFewerDo) {
  const RatedCase& c = GetParam();
  const rating::Grid puzzle = gridOf(c.puzzle);
  const rating::Rating r = rating::trialsNeeded(puzzle, c.cap);
  ASSERT_EQ(r.outcome, c.outcome);
  EXPECT_EQ(r.trials, c.trials);
  EXPECT_EQ(rating::levelOf(r), c.level);
  EXPECT_EQ(r.pairs, std::min(c.pairs, rating::kManyPairs));
  if (c.outcome != rating::Outcome::Rated) {
    EXPECT_TRUE(r.finishing.empty());
    EXPECT_FALSE(rating::finishingTrials(puzzle, c.cap));
    return;
  }
  ASSERT_EQ(r.finishing.size(), static_cast<std::size_t>(c.trials));
  const rating::Grid solved = afterTrials(puzzle, r.finishing);
  EXPECT_TRUE(full(solved)) << rating::format(solved);
  EXPECT_EQ(rating::countSolutions(puzzle), 1);
  const rating::Grid start = rating::propagate(puzzle).grid;
  if (c.trials > 0) {
    EXPECT_EQ(setsFinishing(start, solved, static_cast<std::size_t>(c.trials - 1)), 0);
  }
  if (c.trials == 2) {
    EXPECT_EQ(setsFinishing(start, solved, 2), c.pairs);
    EXPECT_EQ(rating::finishingPairs(puzzle, 10000), c.pairs);
  }
}

// The two-trial cases around kManyPairs show where "Mittel" ends and "Schwer" begins.
INSTANTIATE_TEST_SUITE_P(
    Puzzles, RatingCases,
    ::testing::Values(
        RatedCase{"StartFinishes", "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..",
                  rating::Outcome::Rated, 0, 0, ""},
        RatedCase{"OneTrial", "2...8.3...6..7..84.3.5..2.9...1.54.8.........4.27.6...3.1..7.4.72..4..6...4.1...3",
                  rating::Outcome::Rated, 1, 0, "Leicht"},
        RatedCase{"TwoTrialsManyPairs",
                  "........4.415..6.3.....1...2..3...9.............869...6.8.1.....5...41.89....53..",
                  rating::Outcome::Rated, 2, 81, "Mittel"},
        RatedCase{"TwoTrialsEnoughPairs",
                  ".941.5.......7..39......1...59..18....83..4....1..9..27..5..........8..4....3...8",
                  rating::Outcome::Rated, 2, 24, "Mittel"},
        RatedCase{"TwoTrialsTooFewPairs",
                  "..9..541..53..92.6.1.2..93...4........2.4.1..9....3.......3....7219..6.......4...",
                  rating::Outcome::Rated, 2, 23, "Schwer"},
        RatedCase{"TwoTrialsOnePair",
                  "....8......8.5..6...6...59..8..457..6...9.3...4.2..9....23.8..7..3.2.6.......4...",
                  rating::Outcome::Rated, 2, 1, "Schwer"},
        RatedCase{"ThreeTrials", "..4.2....9.....7....16...3....53.4.6...7.1..2.3..9.5.7....7....62.......1..452...",
                  rating::Outcome::Rated, 3, 0, "Teuflisch"},
        // More trials than the search looks for are as devilish as three.
        RatedCase{"BeyondCap", "..4.2....9.....7....16...3....53.4.6...7.1..2.3..9.5.7....7....62.......1..452...",
                  rating::Outcome::BeyondCap, 0, 0, "Teuflisch", 2},
        // Row 3 lacks 7 and 9, and both of its open cells see a 9.
        RatedCase{"NoSolution", "....9...........9.1234.68.5......................................................",
                  rating::Outcome::NoSolution, 0, 0, ""},
        RatedCase{"EmptyGrid", std::string(81, '.'), rating::Outcome::SeveralSolutions, 0, 0, ""},
        // A solved grid without the four cells of a rectangle whose two digits may swap.
        RatedCase{"TwoSolutions", "4.3921.579.7345.21251876493548132976729564138136798245372689514814253769695417382",
                  rating::Outcome::SeveralSolutions, 0, 0, ""}),
    [](const ::testing::TestParamInfo<RatedCase>& info) { return std::string(info.param.what); });

// Every shipped puzzle loads in the game, has one solution and is rated at its file's level; no puzzle stands twice,
// and the folder holds the four collections alone.
TEST(Collections, EachPuzzleHasOneSolutionAndTheLevelOfItsFile) {
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(BSUDOKU_COLLECTIONS_DIR))
    files.insert(entry.path().filename().string());
  EXPECT_EQ(files, (std::set<std::string>{"Leicht.sdm", "Mittel.sdm", "Schwer.sdm", "Teuflisch.sdm"}));

  std::map<std::string, std::string> fileOf;
  for (const std::string& level : kLevels) {
    const std::vector<std::string> puzzles = collection(level);
    EXPECT_GE(puzzles.size(), 100u) << level;
    std::vector<std::string> levels;
    std::vector<int> solutions;
    for (const std::string& cells : puzzles) {
      const rating::Grid puzzle = gridOf(cells);
      solutions.push_back(rating::countSolutions(puzzle));
      levels.emplace_back(rating::levelOf(rating::trialsNeeded(puzzle, rating::kLevelCap)));
      const auto [at, added] = fileOf.emplace(cells, level);
      EXPECT_TRUE(added) << level << ": " << cells << " stands in " << at->second << " too";
    }
    // Whole lists, so that a failure shows the number of the puzzle.
    EXPECT_EQ(solutions, std::vector<int>(puzzles.size(), 1)) << level;
    EXPECT_EQ(levels, std::vector<std::string>(puzzles.size(), level)) << level;
  }
}

// The rating sees the position the player sees: "Start" in the game fills exactly the cells the
// rating's propagation fills, for every shipped puzzle, and stops at the same contradiction.
class GamePropagation : public GameTest {
 protected:
  // The game's working grid after loading the puzzle, which starts play from it.
  std::string afterStart(const std::string& cells) {
    std::vector<std::string> rows;
    for (std::size_t r = 0; r < 9; ++r) {
      std::string row = "0" + cells.substr(r * 9, 9);
      std::replace(row.begin(), row.end(), '.', '0');
      rows.push_back(row);
    }
    loadGrid(rows);
    return feldCells();
  }
  static std::string zeroes(const rating::Grid& grid) {
    std::string cells = rating::format(grid);
    std::replace(cells.begin(), cells.end(), '.', '0');
    return cells;
  }
};

TEST_F(GamePropagation, StartFillsWhatTheRatingFills) {
  for (const std::string& level : kLevels) {
    std::vector<std::string> game;
    std::vector<std::string> rated;
    for (const std::string& cells : collection(level)) {
      game.push_back(afterStart(cells));
      rated.push_back(zeroes(rating::propagate(gridOf(cells)).grid));
    }
    EXPECT_EQ(game, rated) << level;
  }
  EXPECT_TRUE(backend().messages.empty());
}

TEST_F(GamePropagation, StartStopsAtTheSameContradiction) {
  const std::string cells = "....9...........9.1234.68.5......................................................";
  const rating::Propagation rated = rating::propagate(gridOf(cells));
  ASSERT_TRUE(rated.contradiction);
  EXPECT_EQ(afterStart(cells), zeroes(rated.grid));
  ASSERT_EQ(backend().messages.size(), 1u);
  EXPECT_EQ(backend().messages[0].text,
            "Ein Fehler bei Zeile " + std::to_string(rated.row) + " Spalte " + std::to_string(rated.column));
}

}  // namespace
