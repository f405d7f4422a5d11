// Puzzles from other programs in the real window: an 81-cell line and a framed grid named on the
// command line and chosen in the "Laden" dialog, and a file dragged from another program and
// dropped on the board, each read back from a screenshot.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "running_program.h"

namespace e2e {
namespace {

// A sparse puzzle whose givens force nothing: after a load the board shows exactly its givens.
const std::string kSparse = "1.......2.............3..............4.....5.............6..........9...7.......8";

std::string line(const std::string& cells, char empty) {
  std::string s = cells;
  for (char& c : s) c = c == '.' ? empty : c;
  return s;
}

// The grid with "|" between the boxes and "---+---+---" between the bands, CR LF line ends.
std::string framed(const std::string& cells) { return test_grids::framed(test_grids::rowsOf(cells), "\r\n"); }

// What the board shows for a puzzle that forces nothing: its givens in black.
std::string givensShown(const std::string& cells) {
  std::string shown = cells;
  for (char& c : shown) c = c == '.' ? '.' : 'k';
  return shown;
}
std::string digitsOf(const std::string& cells) { return line(cells, '0'); }

class PuzzleFiles : public RunningProgram {
 protected:
  // The expert puzzle after its load: givens in black, forced cells in green, and the digits
  // of the solution in every filled cell.
  void expectExpertPuzzleLoaded() {
    const std::string cells = waitForCells([](const std::string& c) { return c.find('g') != std::string::npos; });
    std::string digits = kSolution;
    for (std::size_t i = 0; i < 81; ++i) {
      EXPECT_EQ(cells[i] == 'k', kPuzzle[i] != '.') << "cell " << i;
      if (cells[i] == '.') digits[i] = '0';
    }
    EXPECT_EQ(digitsDiffer(shot(), digits), std::nullopt);
  }
  void expectSparsePuzzleLoaded() {
    EXPECT_EQ(waitForCells(givensShown(kSparse)), givensShown(kSparse));
    EXPECT_EQ(digitsDiffer(shot(), digitsOf(kSparse)), std::nullopt);
  }
  void chooseInLaden(const std::string& path) { chooseFile("ctrl+o", "Wähle eine BSUD-Datei", path); }
};

TEST_F(PuzzleFiles, ALineOnTheCommandLine) {
  AppOptions options;
  options.args = {writeFile("expert.txt", kPuzzle + "\n")};
  ASSERT_NO_FATAL_FAILURE(start(options));
  expectExpertPuzzleLoaded();
}

TEST_F(PuzzleFiles, AFramedGridOnTheCommandLine) {
  AppOptions options;
  options.args = {writeFile("sparse.ss", framed(line(kSparse, '-')))};
  ASSERT_NO_FATAL_FAILURE(start(options));
  expectSparsePuzzleLoaded();
}

TEST_F(PuzzleFiles, AFramedGridAndALineThroughLaden) {
  ASSERT_NO_FATAL_FAILURE(start());
  ASSERT_NO_FATAL_FAILURE(chooseInLaden(writeFile("Rätsel.ss", framed(kSparse))));
  expectSparsePuzzleLoaded();
  ASSERT_NO_FATAL_FAILURE(chooseInLaden(writeFile("expert line.txt", "  " + line(kPuzzle, '0') + "\r\n")));
  expectExpertPuzzleLoaded();
}

TEST_F(PuzzleFiles, AFileDroppedOnTheBoardLoads) {
  ASSERT_NO_FATAL_FAILURE(start());
  const std::string file = writeFile("gezogen.sdk", "# aus einem anderen Programm\n" + framed(kSparse));
  const pid_t source = fork();
  if (source == 0) {
    setenv("DISPLAY", display->name().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    execl(BSUDOKU_DRAG_SOURCE, BSUDOKU_DRAG_SOURCE, file.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  ASSERT_GT(source, 0);
  std::string found;
  ASSERT_TRUE(waitFor(
      [&] { return !(found = display->run("xdotool search --sync --onlyvisible --name '^Ziehquelle$'")).empty(); }, 15))
      << "the drag source did not show";
  // Press in the source, move over to the board in steps (the drag protocol follows the
  // pointer), and let go over the board.
  const QPoint to = at.cell(5, 5);
  display->run("xdotool mousemove 730 70 sleep 0.3 mousedown 1 sleep 0.3 mousemove 700 100 sleep 0.3 mousemove " +
               std::to_string(to.x() + 40) + " " + std::to_string(to.y()) + " sleep 0.3 mousemove " +
               std::to_string(to.x()) + " " + std::to_string(to.y()) + " sleep 0.5 mouseup 1");
  expectSparsePuzzleLoaded();
  int status = 0;
  if (!waitFor([&] { return waitpid(source, &status, WNOHANG) == source; }, 5)) {
    kill(source, SIGKILL);
    waitpid(source, &status, 0);
  }
}

}  // namespace
}  // namespace e2e
