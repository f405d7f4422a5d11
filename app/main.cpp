// Process entry of the game: the command line, the Qt back end, the start sequence, the exit code.
#include <algorithm>
#include <iostream>
#include <vector>

#include "app/startup.h"
#include "toolkit/qt/display.h"
#include "toolkit/qt/qt_backend.h"
#include "toolkit/runtime.h"

namespace {

std::vector<std::string> arguments(int argc, char** argv) {
  return std::vector<std::string>(argv + std::min(argc, 1), argv + argc);
}

}  // namespace

int main(int argc, char** argv) {
  // A request for help or the version is answered before anything looks for a display, so that
  // it works on a console, in a build script or over ssh.
  if (const CommandLine early = ParseCommandLine(arguments(argc, argv)); early.message && early.exitCode == 0) {
    std::cout << *early.message;
    return 0;
  }
  if (const auto problem = missingDisplayMessage(argc > 0 ? argv[0] : "")) {
    std::cerr << *problem << '\n';
    return 1;
  }
  // Qt takes its own options (-platform, -style, ...) out of argc and argv; the rest is ours.
  RuntimeInit(makeQtBackend(argc, argv));
  const CommandLine line = ParseCommandLine(arguments(argc, argv));
  if (line.message) {
    (line.exitCode == 0 ? std::cout : std::cerr) << *line.message;
    RuntimeExit();
    return line.exitCode;
  }
  Main(line.gameFile);
  return RuntimeExit();
}
