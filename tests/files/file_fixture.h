// The fixture of the game-file tests: the headless game with a fresh folder of its own that is
// also the home folder, and helpers to write, read and choose files in it.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "support/fixture.h"

// Everything a refused load or a failed save must leave as it was.
struct State {
  StringArray org, feld, undo;
  int counter = 0;
  bool editMode = false;
  bool startEnabled = false;
  std::string log;
  std::vector<std::uint32_t> pixels;
};

class FileTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    char name[] = "/tmp/bsudoku-files-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    dir_ = name;
    // Reachable by the unprivileged user that the permission cases switch to.
    ::chmod(dir_.c_str(), 0777);
    if (const char* home = std::getenv("HOME")) savedHome_ = home;
    ::setenv("HOME", dir_.c_str(), 1);
  }

  void TearDown() override {
    if (savedHome_) {
      ::setenv("HOME", savedHome_->c_str(), 1);
    } else {
      ::unsetenv("HOME");
    }
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_, ec)) {
      if (entry.is_directory(ec) && !entry.is_symlink(ec)) {
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
      }
    }
    std::filesystem::remove_all(dir_, ec);
    GameTest::TearDown();
  }

  std::string path(const std::string& name) const { return dir_ + "/" + name; }

  static void writeFile(const std::string& file, const std::string& contents) {
    std::ofstream(file, std::ios::binary) << contents;
  }
  static std::string readFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The names in the test's folder, to see that nothing was left behind.
  std::size_t entries() const {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir_)) ++n;
    return n;
  }

  // Saves or loads through the menu handlers, the dialog answering with `file`.
  void save(const std::optional<std::string>& file) {
    backend().fileAnswers.push_back(file);
    win().AblageSpeichern_Action();
  }
  void load(const std::optional<std::string>& file) {
    backend().fileAnswers.push_back(file);
    win().AblageLaden_Action();
  }

  // A game in play with a move log, so that a change anywhere would show; from a game in play
  // through a new game, as a user starts one.
  void startGame() {
    if (!win().edit_mode) {
      backend().msgBoxAnswers.push_back(1);
      win().AblageNeuesSpiel_Action();
      backend().messages.pop_back();  // its question, answered: the tests count what a load says
    }
    setGrid({"12.......", "...4.....", "......7..", ".........", "....5....", ".........", "..3......", ".........",
             "........9"});
    win().BevelButton14_Action();
    editTextSetter(control("EditField1"), "1. Zug\r");
  }
  State state() {
    State s{win().org,
            win().feld,
            win().Undo_Memory,
            win().Undo_Counter,
            win().edit_mode,
            enabled("BevelButton14"),
            editTextGetter(control("EditField1")),
            {}};
    const Raster& r = canvas();
    s.pixels.assign(r.data(), r.data() + r.deviceWidth() * r.deviceHeight());
    return s;
  }
  void expectUnchanged(const State& before) {
    const State now = state();
    EXPECT_EQ(now.org, before.org);
    EXPECT_EQ(now.feld, before.feld);
    EXPECT_EQ(now.undo, before.undo);
    EXPECT_EQ(now.counter, before.counter);
    EXPECT_EQ(now.editMode, before.editMode);
    EXPECT_EQ(now.startEnabled, before.startEnabled);
    EXPECT_EQ(now.log, before.log);
    EXPECT_TRUE(now.pixels == before.pixels) << "the board was drawn on";
  }

  std::string dir_;

 private:
  std::optional<std::string> savedHome_;
};

// Runs a case as an ordinary user, for whom permissions count: root may read and write anything.
class Unprivileged {
 public:
  Unprivileged() : switched_(::geteuid() == 0) {
    if (switched_) {
      EXPECT_EQ(::seteuid(65534), 0);
    }
  }
  Unprivileged(const Unprivileged&) = delete;
  Unprivileged& operator=(const Unprivileged&) = delete;
  ~Unprivileged() {
    if (switched_ && ::seteuid(0) != 0) std::abort();
  }

 private:
  bool switched_;
};
