// The fixture of the end-to-end game tests.
#include "running_program.h"

#include <cmath>
#include <optional>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace e2e {

std::string recolour(std::string cells, const std::string& from, char to) {
  for (char& c : cells) c = from.find(c) == std::string::npos ? c : to;
  return cells;
}

void RunningProgram::SetUp() {
  if (const auto missing = missingTools()) GTEST_SKIP() << *missing;
}

void RunningProgram::TearDown() {
  app.reset();
  display.reset();
  std::error_code ec;
  if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
}

const std::string& RunningProgram::folder() {
  if (folder_.empty()) {
    char name[] = "/tmp/bsudoku-e2e-XXXXXX";
    if (mkdtemp(name) != nullptr) folder_ = name;
  }
  return folder_;
}

std::string RunningProgram::writeFile(const std::string& name, const std::string& contents) {
  const std::string path = folder() + "/" + name;
  std::ofstream(path, std::ios::binary) << contents;
  return path;
}

void RunningProgram::start(const AppOptions& options, int screenWidth, int screenHeight) {
  this->screenWidth = screenWidth;
  this->screenHeight = screenHeight;
  window = 0;
  const double scale = options.deviceScale();
  for (int attempt = 1; window == 0; ++attempt) {
    display = std::make_unique<VirtualDisplay>(screenWidth, screenHeight);
    ASSERT_TRUE(display->ok()) << "Xvfb did not start";
    if (windowManager) {
      ASSERT_TRUE(display->startWindowManager()) << "openbox did not start";
    }
    app = std::make_unique<App>(*display, options);
    // A message box at start carries the same title; the main window is the one 313 pixels wide.
    waitFor(
        [&] {
          for (const unsigned long id : app->windows()) {
            if (app->title(id) == "BrovaneSudoku" && std::abs(app->geometry(id).width - 313 * scale) <= 1) window = id;
          }
          return window != 0;
        },
        20);
    if (window != 0) break;
    const std::optional<int> exited = app->waitForExit(0);
    // A virtual display that refused the program's connection (the program then ends with code 1,
    // saying that no display is reachable), or one whose window never showed on a busy test
    // machine, is the machine's trouble: one more, fresh display. A second miss fails.
    if (attempt == 1 && (!exited || exited == 1)) {
      app.reset();
      display.reset();
      continue;
    }
    FAIL() << "no main window titled BrovaneSudoku appeared; "
           << (exited ? "the program ended with code " + std::to_string(*exited)
                      : std::string("the program still runs"));
  }
  // The first frame may reach the screen a moment after the window is mapped.
  if (scale == std::round(scale)) {
    at = Content::of(app->geometry(window), static_cast<int>(scale));
    ASSERT_TRUE(waitFor([&] { return isBlack(shot().board(0, 0)); }, 20)) << "the board was not drawn";
  } else {
    // Content pixels fall on fractions of device pixels here: the board is found on the screen.
    at = Content{};
    ASSERT_TRUE(waitFor(
        [&] { return std::holds_alternative<Grid>(findGrid(display->screenshot(), app->geometry(window))); }, 20))
        << "the board was not drawn";
  }
}

std::string RunningProgram::waitForCells(const std::function<bool(const std::string&)>& done, double seconds) const {
  std::string cells;
  waitFor(
      [&] {
        cells = shot().cells();
        return done(cells);
      },
      seconds);
  return cells;
}

void RunningProgram::click(QPoint screen) const {
  // The windows sit at the top left of the screen; its bottom-right corner is clear of them.
  display->run("xdotool mousemove --sync " + std::to_string(screen.x()) + " " + std::to_string(screen.y()) +
               " click 1 mousemove " + std::to_string(screenWidth - 1) + " " + std::to_string(screenHeight - 1));
}

void RunningProgram::selectCell(int row, int column) const {
  const auto framed = [&] { return shot().board((column - 1) * 30 + 1, (row - 1) * 30 + 15) == qRgb(0, 0, 240); };
  for (int attempt = 0; attempt < 2; ++attempt) {
    click(at.cell(row, column));
    if (waitFor(framed, 5)) return;
  }
  ADD_FAILURE() << "cell " << row << "," << column << " was not framed";
}

void RunningProgram::answer(unsigned long box, const std::string& keyList) const {
  app->keys(box, keyList);
  EXPECT_TRUE(app->waitUntilGone(box)) << "the message box stayed after " << keyList;
}

void RunningProgram::chooseFile(const std::string& commandKeys, const std::string& dialogTitle,
                                const std::string& path) const {
  keys(commandKeys);
  const unsigned long dialog = app->waitForWindow(dialogTitle);
  ASSERT_NE(dialog, 0u) << "no dialog \"" << dialogTitle << "\"";
  app->keys(dialog, "ctrl+a");
  app->type(dialog, path);
  answer(dialog, "Return");
}

void RunningProgram::typePuzzle(const std::string& cells) const {
  std::string list;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (cells[i] >= '1' && cells[i] <= '9') list += std::string(1, cells[i]) + " ";
    if (i + 1 < cells.size()) list += "Tab ";
  }
  keys(list);
}

}  // namespace e2e
