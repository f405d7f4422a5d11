// Starting with a game file: loaded into the opened main window as "Laden" loads it, a refused
// file reported over the empty board, and the program's own arguments.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/startup.h"
#include "model/fenster1.h"
#include "support/grids.h"
#include "toolkit/events.h"
#include "toolkit/headless/headless_backend.h"
#include "toolkit/plugin_entrypoints.h"
#include "toolkit/runtime.h"

namespace {

// An expert puzzle: the forced cells do not finish it, so play starts without a congratulation.
const std::vector<std::string> kRows = {"010006000", "000030740", "207004900", "000128030", "003000020",
                                        "000370490", "070800000", "400017000", "009000000"};

class StartupFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp fills in the trailing six X characters in place, so the name must be a writable
    // array; if it fails, the ASSERT ends SetUp and the test does not run.
    char name[] = "/tmp/bsudoku-start-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    dir = name;
    startRuntime();
  }
  void TearDown() override {
    // The runtime is ended before the folder is removed. The error_code overload of remove_all
    // reports a failure instead of throwing, so teardown cannot throw here.
    RuntimeExit();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  // A fresh run of the program: a new runtime, no window yet. Input a test gives arrives at
  // every yield.
  void startRuntime() {
    // The raw pointer is taken before ownership moves into RuntimeInit; the tests read the
    // backend's records through it and feed it answers.
    auto b = std::make_unique<HeadlessBackend>();
    b->eventsAtEveryYield = true;
    backend = b.get();
    RuntimeInit(std::move(b));
    // The setter table is cleared so that each run starts with an empty table for the start
    // sequence to bind.
    BevelButtonSetters().clear();
  }
  std::string write(const std::string& name, const std::string& contents) {
    const std::string path = dir + "/" + name;
    // The temporary stream is closed at the end of this statement, so the whole contents are on
    // disk before the path is returned. Binary mode writes "\r" line ends exactly as given.
    std::ofstream(path, std::ios::binary) << contents;
    return path;
  }
  const Fenster1& win() { return Fenster1::instance(); }

  HeadlessBackend* backend = nullptr;
  std::string dir;
};

// Main(path) loads the file. Loading the same file again through the Laden action, with the file
// dialog answered from fileAnswers, must then leave the board, the givens and the undo counter
// unchanged.
TEST_F(StartupFileTest, AFileGivenAtStartIsPlayedExactlyAsLadenWouldLoadIt) {
  const std::string path = write("Bsudoku.BSUD", test_grids::gameFile(kRows));
  Main(path);
  ASSERT_TRUE(backend->unhandled.empty()) << backend->unhandled;
  EXPECT_TRUE(backend->messages.empty());
  EXPECT_FALSE(win().edit_mode);
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) {
      // The board is indexed from 1 and kRows from 0. For example, row 1, column 2 is kRows[0][1],
      // which is '1'. Cells given as '0' are skipped.
      const char given = kRows[r - 1][c - 1];
      if (given != '0') {
        EXPECT_EQ(win().org[r][c], given) << "row " << r << " column " << c;
      }
    }
  }
  EXPECT_GE(backend->flushes, 2);  // the empty board, then the loaded one, before the loop

  const StringArray feld = win().feld, org = win().org;
  const int moves = win().Undo_Counter;
  backend->fileAnswers.push_back(path);
  Fenster1::instance().AblageLaden_Action();
  EXPECT_EQ(win().feld, feld);
  EXPECT_EQ(win().org, org);
  EXPECT_EQ(win().Undo_Counter, moves);
}

// Four refusals are checked: a missing file, a folder with the game file's extension, a file of
// two lines and an empty file. Each must give exactly one message and leave an empty board in
// entry mode.
TEST_F(StartupFileTest, ARefusedFileIsReportedAndLeavesTheEmptyBoardInEntryMode) {
  const std::filesystem::path folder = dir + "/Ordner.BSUD";
  std::filesystem::create_directory(folder);
  const struct {
    std::string path;
    std::string reason;
  } cases[] = {
      {dir + "/fehlt.BSUD", "die Datei gibt es nicht"},
      {folder.string(), "das ist ein Ordner"},
      {write("kurz.BSUD", "0010006000\r0000003074\r"), "die Datei hat nur 2 Zeilen"},
      {write("leer.BSUD", ""), "die Datei ist leer"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // The runtime is restarted for each case, so every refusal meets a fresh, empty window.
    // TearDown ends the runtime left by the last case.
    RuntimeExit();
    startRuntime();
    const std::string name = std::filesystem::path(c.path).filename().string();
    Main(c.path);
    ASSERT_EQ(backend->messages.size(), 1u);
    const std::string& text = backend->messages[0].text;
    // find is used rather than equality, so the message may carry more text around the quoted file
    // name and the reason.
    EXPECT_NE(text.find("Die Datei „" + name + "“ kann nicht geladen werden: " + c.reason), std::string::npos) << text;
    EXPECT_TRUE(win().edit_mode);
    for (int r = 1; r <= 9; ++r) EXPECT_EQ(win().feld[r], "0000000000");
  }
}

// Everything a user could see of a run after start-up.
struct Shown {
  StringArray org, feld, undo;
  int counter = 0, row = 0, column = 0;
  bool editMode = false;
  std::vector<std::uint32_t> pixels;
  std::vector<bool> buttons, menuItems;
  std::vector<std::string> messages;
  int beeps = 0;
  std::string log, unhandled;
};

// Fields are compared one by one, so a failure names what differs. The pixels go through
// EXPECT_TRUE so that gtest does not print both whole vectors.
void expectSame(const Shown& now, const Shown& quiet) {
  EXPECT_EQ(now.unhandled, quiet.unhandled);
  EXPECT_EQ(now.messages, quiet.messages);
  EXPECT_EQ(now.beeps, quiet.beeps);
  EXPECT_EQ(now.org, quiet.org);
  EXPECT_EQ(now.feld, quiet.feld);
  EXPECT_EQ(now.undo, quiet.undo);
  EXPECT_EQ(now.counter, quiet.counter);
  EXPECT_EQ(now.row, quiet.row);
  EXPECT_EQ(now.column, quiet.column);
  EXPECT_EQ(now.editMode, quiet.editMode);
  EXPECT_EQ(now.buttons, quiet.buttons);
  EXPECT_EQ(now.menuItems, quiet.menuItems);
  EXPECT_EQ(now.log, quiet.log);
  EXPECT_TRUE(now.pixels == quiet.pixels) << "the board differs";
}

Shown shown(const HeadlessBackend& backend) {
  Fenster1& w = Fenster1::instance();
  // Aggregate initialisation follows the field order of Shown. The four empty braces are pixels,
  // buttons, menuItems and messages, which are filled below. log takes the text of EditField1.
  Shown s{w.org,
          w.feld,
          w.Undo_Memory,
          w.Undo_Counter,
          w.glob_z,
          w.glob_s,
          w.edit_mode,
          {},
          {},
          {},
          {},
          backend.beeps,
          editTextGetter(RuntimeControlReference(&w, "EditField1")),
          backend.unhandled};
  const Raster& r = *static_cast<Canvas*>(RuntimeControlReference(&w, "Canvas1"))->raster();
  // The size is converted to size_t before multiplying, so the product of the device width and
  // height is computed in size_t.
  s.pixels.assign(r.data(), r.data() + static_cast<std::size_t>(r.deviceWidth()) * r.deviceHeight());
  for (int b = 1; b <= 14; ++b)
    s.buttons.push_back(RuntimeControlReference(&w, "BevelButton" + std::to_string(b))->enabled);
  for (const auto& menu : w.menuBar->children) {
    for (const auto& item : menu->children) s.menuItems.push_back(item->enabled);
  }
  for (const auto& m : backend.messages) s.messages.push_back(m.text);
  return s;
}

// Everything a user can do, given to the main window (once it exists) at a yield: pointer moves
// and clicks on every control, keys of entry mode, every button, every menu command but quitting
// and both menus opened. Returns whether the window was there to take it.
bool giveAllInput(HeadlessBackend& backend) {
  // Before the main window exists this returns false, so yields that come too early are not
  // counted in given.
  Window* w = RuntimeGetImplicitWindow("Fenster1");
  if (w == nullptr) return false;
  for (std::size_t i = 0; i < w->controls.size(); ++i) {
    Control& c = *w->controls[i];
    toolkit::dispatchMouseMove(c, 45, 45);
    toolkit::dispatchMouseDown(c, 45, 45);
    toolkit::dispatchAction(c);
  }
  // The empty string is sent as a key with no text.
  for (const char* key : {"5", "\x1d", "\t", "\b", "\x1b", ""}) toolkit::dispatchKeyDown(*w, key);
  if (w->menuBar != nullptr) {
    for (std::size_t m = 0; m < w->menuBar->children.size(); ++m) {
      backend.openMenu(*w, m);
      for (const auto& item : w->menuBar->children[m]->children) {
        // Quit items are skipped so the run is not ended; the test later checks that no quit was
        // requested.
        if (dynamic_cast<QuitMenuItem*>(item.get()) == nullptr) toolkit::chooseMenuItem(*w, *item);
      }
    }
    for (char key : std::string("NORSPZXCV")) toolkit::commandKey(*w, key);
  }
  return true;
}

// For each case, a quiet run records what the user would see. The same start is then run with all
// input given at every yield, and the outcome must match the quiet run. given above 50 shows the
// window was there at many yields; alwaysInsideAHandler shows each of those yields came while a
// handler was running.
TEST_F(StartupFileTest, InputAtEveryYieldWhileTheWindowOpensAndAFileLoadsRunsNoHandler) {
  const std::string path = write("Bsudoku.BSUD", test_grids::gameFile(kRows));
  for (const std::optional<std::string>& file : {std::optional<std::string>(), std::optional(path)}) {
    SCOPED_TRACE(file ? "with a start file" : "without a start file");
    RuntimeExit();
    startRuntime();
    Main(file);
    const Shown quiet = shown(*backend);

    RuntimeExit();
    startRuntime();
    int given = 0;
    bool alwaysInsideAHandler = true;
    backend->duringEvents = [&] {
      alwaysInsideAHandler = alwaysInsideAHandler && toolkit::handlerRunning();
      if (giveAllInput(*backend)) ++given;
    };
    Main(file);
    backend->duringEvents = nullptr;
    EXPECT_GT(given, 50) << "the input did not come while the window was there";
    EXPECT_TRUE(alwaysInsideAHandler);
    expectSame(shown(*backend), quiet);
    EXPECT_FALSE(toolkit::quitRequested());
    // RuntimeExit must return 0. A new runtime is started so that TearDown's RuntimeExit has one
    // to end.
    EXPECT_EQ(RuntimeExit(), 0);
    startRuntime();
  }
}

// "--" ends the options, so "-Spiel.BSUD" after it is a file, and a lone "-" is a file too. Two
// files, or an unknown option, give a message and exit code 2.
TEST(CommandLineTest, AtMostOneGameFileAndNoUnknownOptions) {
  const struct {
    std::vector<std::string> args;
    std::optional<std::string> file;
    bool refused;  // a message and exit code 2
  } cases[] = {
      {{}, std::nullopt, false},
      {{"Spiel.BSUD"}, "Spiel.BSUD", false},
      {{"--", "-Spiel.BSUD"}, "-Spiel.BSUD", false},
      {{"-"}, "-", false},
      {{"a.BSUD", "b.BSUD"}, std::nullopt, true},
      {{"--fullscreen"}, std::nullopt, true},
  };
  for (const auto& c : cases) {
    const CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.gameFile, c.file) << testing::PrintToString(c.args);
    EXPECT_EQ(line.message.has_value(), c.refused) << testing::PrintToString(c.args);
    EXPECT_EQ(line.exitCode, c.refused ? 2 : 0) << testing::PrintToString(c.args);
  }
  // --help and --version are answered wherever they appear among the other arguments. After "--",
  // "--version" is taken as a file name, and no message is given.
  const CommandLine help = ParseCommandLine({"--help", "x"});
  ASSERT_TRUE(help.message.has_value());
  EXPECT_EQ(help.message->rfind("Aufruf: bsudoku [SPIELDATEI]", 0), 0u);
  EXPECT_EQ(help.exitCode, 0);
  const CommandLine version = ParseCommandLine({"x", "--version"});
  EXPECT_EQ(version.message, "BrovaneSudoku 1.3\n");
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_FALSE(ParseCommandLine({"--", "--version"}).message.has_value());
}

}  // namespace
