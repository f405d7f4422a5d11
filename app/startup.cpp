// The start sequence.
#include "app/startup.h"

#include <memory>

#include "app/version.h"
#include "files/collections.h"
#include "model/fenster1.h"
#include "toolkit/files.h"
#include "toolkit/plugin_entrypoints.h"
#include "toolkit/runtime.h"
#include "window/menubar.h"

// Slot k is bound to the entry point named at index k of kBevelButtonEntrypointNames, so the table
// follows that list's order; the shared table is replaced only once every slot is filled.
void InitPluginEntrypoints() {
  PluginEntrypointsTable table = RuntimeAllocatePluginEntrypointsTable(kBevelButtonEntrypointNames.size());
  for (std::size_t k = 0; k < kBevelButtonEntrypointNames.size(); ++k) {
    table[k] = RuntimeLookupPluginEntrypoint(kBevelButtonEntrypointNames[k]);
  }
  BevelButtonSetters() = std::move(table);
}

// The menu bar is attached before the App object is handed to the runtime, which then owns it.
void NewAppInstance() {
  auto app = std::make_unique<App>();
  AppMenuBarSetter(app.get(), &Menüleiste1::instance());
  RuntimeRegisterAppObject(std::move(app));
}

// The first call to Fenster1::instance() builds the main window, so this step both creates it and
// pushes its drawing to the screen.
void MakeDefaultView() { WindowForceUpdateFrontBuffer(&Fenster1::instance()); }

void Main(const std::optional<std::string>& gameFile) {
  // Everything before the event loop is game code like any handler: input that arrives at its
  // yields (the window is on the screen while the board is drawn and a start file loads) is
  // dropped, closing the window unwinds it, and an exception ends the run.
  toolkit::runAsHandler([&] {
    InitPluginEntrypoints();
    RuntimeRegisterFileType("text", "R*ch", "TEXT", "");
    NewAppInstance();
    MakeDefaultView();
    // Without a file the window keeps its empty board; after a load, the second front-buffer
    // update puts the loaded board on the screen.
    if (gameFile) {
      Fenster1::instance().load_game_or_puzzle(FolderItem{*gameFile});
      WindowForceUpdateFrontBuffer(&Fenster1::instance());
    }
  });
  RuntimeRun();
}

namespace {

constexpr const char* kUsage =
    "Aufruf: bsudoku [SPIELDATEI]\n"
    "Startet BrovaneSudoku; mit einer Spieldatei (.BSUD) beginnt das Spiel mit ihr.\n"
    "Statt einer Spieldatei geht auch ein Rätsel anderer Programme: eine Zeile aus\n"
    "81 Feldern, ein Gitter aus 9 Zeilen zu 9 Feldern (.sdk), auch mit | und -\n"
    "gerahmt (.ss), oder eine Sammlung aus Zeilen zu 81 Feldern (.sdm), aus der das\n"
    "Spiel fragt, welches Rätsel es laden soll. Ein leeres Feld ist 0 oder . (auch\n"
    "-, *, _ oder x).\n"
    "  -h, --help     diese Hilfe zeigen\n"
    "      --version  die Version zeigen\n";

// The usage, and where the puzzles that come with the game are, when they are found.
std::string usage() {
  std::string text = kUsage;
  // When no installed puzzle folder is found, the help is just kUsage.
  if (const auto folder = collections::installedFolder()) {
    text +=
        "\nRätsel zum Spielen liegen in vier Sammlungen, eine je Schwierigkeit (Leicht.sdm,\n"
        "Mittel.sdm, Schwer.sdm, Teuflisch.sdm), im Ordner\n"
        "  " +
        folder->path +
        "\n"
        "„Laden“ (Strg+O) zeigt ihn links als „Rätsel“: eine Sammlung wählen, die Nummer\n"
        "eines Rätsels nennen oder „Zufällig“ drücken, und es geht los. Auch\n"
        "  bsudoku " +
        folder->path +
        "/Leicht.sdm\n"
        "beginnt mit einem Rätsel daraus.\n";
  }
  return text;
}

}  // namespace

// Arguments are read in order, and the first help, version or unknown option ends the parse at
// once, whatever came before it. "-" alone counts as a file name, and after "--" every argument
// does, so {"a", "--", "-x"} gives two files.
CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  std::vector<std::string> files;
  bool options = true;
  for (const std::string& arg : args) {
    if (options && arg == "--") {
      options = false;
    } else if (options && (arg == "-h" || arg == "--help")) {
      line.message = usage();
      return line;
    } else if (options && arg == "--version") {
      line.message = "BrovaneSudoku " BSUDOKU_VERSION "\n";
      return line;
    } else if (options && arg.size() > 1 && arg[0] == '-') {
      line.message = "bsudoku: unbekannte Option „" + arg + "“\n" + kUsage;
      line.exitCode = 2;
      return line;
    } else {
      files.push_back(arg);
    }
  }
  // Two or more files are refused with exit code 2. With none, gameFile and message stay empty, so
  // the game starts with an empty board.
  if (files.size() > 1) {
    line.message = std::string("bsudoku: es kann nur eine Spieldatei geöffnet werden\n") + kUsage;
    line.exitCode = 2;
  } else if (files.size() == 1) {
    line.gameFile = files.front();
  }
  return line;
}
