// A puzzle that comes with the game, played in the real window from "Laden" to the
// congratulation: the collection chosen in the file dialog, its first puzzle, the one right
// trial that the rating found, and Test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "running_program.h"
#include "tools/rating.h"

namespace e2e {
namespace {

class ShippedPuzzle : public RunningProgram {};

// The first puzzle of a collection file: its first line that is not a comment.
std::optional<rating::Grid> firstPuzzle(const std::string& file) {
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line.front() == '#') continue;
    return rating::parse(line.substr(0, 81));
  }
  return std::nullopt;
}

// The board's digits as the tests read them: "0" for an empty cell.
std::string digitsOf(const rating::Grid& grid) {
  std::string s = rating::format(grid);
  for (char& c : s) c = c == '.' ? '0' : c;
  return s;
}

TEST_F(ShippedPuzzle, ALeichtOneFromLadenToTheCongratulation) {
  // The build tree links the collections beside the program, as an installation has them in its
  // data folder.
  const std::string file = std::filesystem::path(program()).parent_path().string() + "/Rätsel/Leicht.sdm";
  const std::optional<rating::Grid> puzzle = firstPuzzle(file);
  ASSERT_TRUE(puzzle) << "no puzzle in " << file;
  const auto trials = rating::finishingTrials(*puzzle, 1);
  ASSERT_TRUE(trials && trials->size() == 1u) << "the first Leicht puzzle needs more than one trial";
  const rating::Trial trial = trials->front();
  const rating::Propagation started = rating::propagate(*puzzle);
  rating::Grid tried = started.grid;
  tried[static_cast<std::size_t>((trial.row - 1) * 9 + trial.column - 1)] = static_cast<std::uint8_t>(trial.digit);
  const rating::Grid solution = rating::propagate(tried).grid;

  ASSERT_NO_FATAL_FAILURE(start());
  // Laden, the collection, and the question of its number answered with the one offered, 1.
  ASSERT_NO_FATAL_FAILURE(chooseFile("ctrl+o", "Wähle eine BSUD-Datei", file));
  const unsigned long question = waitForDialog();
  ASSERT_NE(question, 0u) << "no question for the puzzle's number";
  answer(question, "Return");

  // Play began as Start begins it: the givens black, the forced cells green.
  std::string begun(81, '.');
  for (std::size_t i = 0; i < 81; ++i) {
    if ((*puzzle)[i] != 0) {
      begun[i] = 'k';
    } else if (started.grid[i] != 0) {
      begun[i] = 'g';
    }
  }
  ASSERT_EQ(waitForCells(begun), begun);
  EXPECT_EQ(digitsDiffer(shot(), digitsOf(started.grid)), std::nullopt);

  // The right digit in its cell, and Test: every cell filled, and the congratulation.
  selectCell(trial.row, trial.column);
  click(at.digitButton(trial.digit));
  click(at.test());
  const unsigned long congratulation = waitForDialog();
  ASSERT_NE(congratulation, 0u) << "no congratulation";
  answer(congratulation, "Return");
  const std::string solved = shot().cells();
  EXPECT_EQ(solved.find('.'), std::string::npos) << solved;
  EXPECT_EQ(digitsDiffer(shot(), digitsOf(solution)), std::nullopt);
}

}  // namespace
}  // namespace e2e
