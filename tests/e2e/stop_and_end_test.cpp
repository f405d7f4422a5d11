// A search the user stops with Esc, and the ends that come from outside: the display going away,
// the main window destroyed by another client; and file names after "--" that look like Qt's
// options.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "running_program.h"

namespace e2e {
namespace {

// A grid without a solution that the search needs hours to give up on: row 9 holds 1 to 8 and
// row 1 ends in 9, so that (9,9) has no possible digit, which the search finds only after
// filling the rows above.
const std::string kHopeless = "........9" + std::string(63, '.') + "12345678.";

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class StopAndEnd : public RunningProgram {
 protected:
  // Starts the program with the hopeless grid loaded and its contradiction message answered.
  void startHopeless() {
    AppOptions options;
    options.args = {writeFile("hoffnungslos.BSUD", gameFile(kHopeless))};
    ASSERT_NO_FATAL_FAILURE(start(options));
    const unsigned long box = waitForDialog();
    ASSERT_NE(box, 0u) << "the load did not report the contradiction";
    answer(box, "Return");
  }
  void startSearch() {
    keys("ctrl+r");
    const std::string searching = waitForCells([](const std::string& c) { return c.find('r') != std::string::npos; });
    ASSERT_NE(searching.find('r'), std::string::npos) << "the search did not show";
  }
};

TEST_F(StopAndEnd, EscStopsLoesenAndTheGameIsAsBefore) {
  ASSERT_NO_FATAL_FAILURE(startHopeless());
  const std::string before = shot().cells();
  ASSERT_EQ(before, recolour(kHopeless, "123456789", 'k'));
  ASSERT_NO_FATAL_FAILURE(startSearch());
  keys("Escape");
  // The search alone runs for hours: the board as before, within the deadline, is the stop's.
  EXPECT_EQ(waitForCells(before), before);
  EXPECT_EQ(digitsDiffer(shot(), kHopeless), std::nullopt);
  EXPECT_EQ(app->windows().size(), 1u) << "a message appeared";

  // The game is the one of before: a save writes its grid.
  const std::string path = app->home() + "/danach.BSUD";
  ASSERT_NO_FATAL_FAILURE(chooseFile("ctrl+s", "Speichern Sie Ihr Spiel ...", path));
  ASSERT_TRUE(waitFor([&] { return readFile(path).size() == 99; }, 10)) << "no game file of 99 bytes";
  EXPECT_EQ(readFile(path), gameFile(kHopeless));
}

TEST_F(StopAndEnd, LosingTheDisplayEndsTheProgramWithACodeNotASignal) {
  // Idle, with the message of a file loaded at start-up still open, and in the middle of a
  // search. A crash would end it by a signal (with a core dump where they are written), a
  // sanitizer report by SIGABRT.
  enum class When { Idle, StartMessage, Searching };
  for (const When when : {When::Idle, When::StartMessage, When::Searching}) {
    SCOPED_TRACE(when == When::Idle ? "idle" : when == When::StartMessage ? "start-up message" : "during a search");
    if (when == When::Searching) {
      ASSERT_NO_FATAL_FAILURE(startHopeless());
      ASSERT_NO_FATAL_FAILURE(startSearch());
    } else if (when == When::StartMessage) {
      AppOptions options;
      options.args = {writeFile("hoffnungslos.BSUD", gameFile(kHopeless))};
      ASSERT_NO_FATAL_FAILURE(start(options));
      ASSERT_NE(waitForDialog(), 0u) << "the load did not report the contradiction";
    } else {
      ASSERT_NO_FATAL_FAILURE(start());
    }
    display.reset();
    // Without its display the program would otherwise wait, or search, for ever.
    const std::optional<int> code = app->waitForExit(20);
    ASSERT_TRUE(code.has_value()) << "still running, or ended by a signal";
    EXPECT_EQ(*code, 1);
    app.reset();
  }
}

TEST_F(StopAndEnd, MainWindowDestroyedByAnotherClientEndsTheProgram) {
  ASSERT_NO_FATAL_FAILURE(start());
  display->run("xdotool windowclose " + std::to_string(window));
  EXPECT_EQ(app->waitForExit(10), 0);
}

TEST_F(StopAndEnd, ArgumentsAfterDoubleDashAreFileNamesNotQtOptions) {
  writeFile("-reverse", gameFile(kPuzzle));
  AppOptions options;
  options.workingDirectory = folder();
  options.args = {"--", "-reverse"};
  ASSERT_NO_FATAL_FAILURE(start(options));
  // Loaded: the givens in black, and play has begun with the forced cells.
  const std::string cells = waitForCells([](const std::string& c) { return c.find('k') != std::string::npos; });
  std::string givens = cells;
  for (std::size_t i = 0; i < 81; ++i) givens[i] = kPuzzle[i] == '.' ? cells[i] : 'k';
  EXPECT_EQ(cells, givens);
  // Left to right: "Ablage" is the menu bar's first item, at its left end, and its right part
  // is empty. The menu bar lies above the content area, at negative content rows.
  const Board board = shot();
  EXPECT_GT(board.darkPixels(4, -17, 60, 14), 10) << "no menu at the left";
  EXPECT_EQ(board.darkPixels(200, -17, 110, 14), 0) << "a menu at the right";
}

}  // namespace
}  // namespace e2e
