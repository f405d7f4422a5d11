// The real program's command line where no display can be reached: help and the version are
// answered on standard output; anything else meets the no-display advice.
#include <gtest/gtest.h>

#include <filesystem>

#include "harness.h"

namespace {

struct Outcome {
  std::string out, err;
  int exitCode = -1;
};

// Runs the program with these arguments, with no display of any kind in its environment.
Outcome runWithoutDisplay(const std::string& args) {
  const std::string err = testing::TempDir() + "bsudoku-command-line.err";
  const std::string out = e2e::run("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + e2e::program() + " " +
                                   args + " 2>" + err + "; echo \"exit=$?\"");
  Outcome o;
  const auto at = out.rfind("exit=");
  if (at == std::string::npos) return o;
  o.out = out.substr(0, at);
  o.exitCode = std::stoi(out.substr(at + 5));
  o.err = e2e::run("cat " + err);
  return o;
}

TEST(CommandLine, HelpAndVersionAnswerWithoutADisplay) {
  const Outcome version = runWithoutDisplay("--version");
  EXPECT_EQ(version.out, "BrovaneSudoku 1.3\n");
  EXPECT_EQ(version.err, "");
  EXPECT_EQ(version.exitCode, 0);

  for (const char* help : {"--help", "-h", "some.BSUD --help"}) {
    const Outcome o = runWithoutDisplay(help);
    EXPECT_EQ(o.out.rfind("Aufruf: bsudoku [SPIELDATEI]\n", 0), 0u) << help << ": " << o.out;
    EXPECT_EQ(o.err, "") << help;
    EXPECT_EQ(o.exitCode, 0) << help;
  }

  // The help names the folder of the puzzles that come with the game; in the build tree, the
  // one linked beside the program.
  const Outcome help = runWithoutDisplay("--help");
  const std::string lead = "im Ordner\n  ";
  const auto at = help.out.find(lead);
  ASSERT_NE(at, std::string::npos) << help.out;
  const std::string folder =
      help.out.substr(at + lead.size(), help.out.find('\n', at + lead.size()) - at - lead.size());
  for (const char* level : {"Leicht", "Mittel", "Schwer", "Teuflisch"}) {
    EXPECT_TRUE(std::filesystem::is_regular_file(folder + "/" + level + ".sdm")) << folder << " " << level;
  }
  EXPECT_NE(help.out.find("bsudoku " + folder + "/Leicht.sdm\n"), std::string::npos) << help.out;

  // A game to start needs the display: the advice, and no usage.
  const Outcome start = runWithoutDisplay("-- --version");
  EXPECT_EQ(start.out, "");
  EXPECT_NE(start.err.find("Kein Bildschirm erreichbar"), std::string::npos) << start.err;
  EXPECT_EQ(start.exitCode, 1);
}

}  // namespace
