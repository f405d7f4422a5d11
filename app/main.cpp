// Process entry of the game: the command line, the Qt back end, the start sequence, the exit code.
#include <algorithm>
#include <iostream>
#include <string_view>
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
  // Qt takes its own options (-platform, -style, ...) out of the arguments it is given; the rest
  // is ours. It is given only those before "--": after it every argument is a file name, even
  // one that looks like an option of Qt's.
  const int end = static_cast<int>(std::find_if(argv + std::min(argc, 1), argv + argc,
                                                [](const char* arg) { return std::string_view(arg) == "--"; }) -
                                   argv);
  std::vector<char*> qtArgv(argv, argv + end);
  qtArgv.push_back(nullptr);
  int qtArgc = end;
  RuntimeInit(makeQtBackend(qtArgc, qtArgv.data()));
  std::vector<std::string> ours = arguments(qtArgc, qtArgv.data());
  ours.insert(ours.end(), argv + end, argv + argc);
  const CommandLine line = ParseCommandLine(ours);
  if (line.message) {
    (line.exitCode == 0 ? std::cout : std::cerr) << *line.message;
    RuntimeExit();
    return line.exitCode;
  }
  Main(line.gameFile);
  return RuntimeExit();
}
