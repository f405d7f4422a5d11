// The headless game fixture.
#include "support/fixture.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "app/startup.h"
#include "model/grid.h"
#include "toolkit/events.h"
#include "toolkit/key_codes.h"

void GameTest::SetUp() {
  auto backend = std::make_unique<HeadlessBackend>();
  backend_ = backend.get();
  RuntimeInit(std::move(backend));
  // The start sequence's first step, which the window's buttons are set up through.
  InitPluginEntrypoints();
  Fenster1::instance();
}

void GameTest::TearDown() { RuntimeExit(); }

Raster& GameTest::canvas() { return *static_cast<Canvas*>(control("Canvas1"))->raster(); }

void GameTest::setGrid(const std::vector<std::string>& rows) {
  if (!win().edit_mode) {
    ADD_FAILURE() << "setGrid types givens, which only entry mode takes";
    return;
  }
  const auto wanted = [&](int r, int c) {
    const char ch = rows.at(static_cast<std::size_t>(r - 1)).at(static_cast<std::size_t>(c - 1));
    return ch == '.' ? '0' : ch;
  };
  // Two rounds of Tab through all 81 cells from the selected one: the first empties, the
  // second types, so that no digit of the old grid stands in the way of the new one.
  for (const bool typing : {false, true}) {
    for (int k = 0; k < 81; ++k) {
      const int r = win().glob_z;
      const int c = win().glob_s;
      if (!typing && grid::cellAt(win().org[static_cast<std::size_t>(r)], c) != '0')
        toolkit::dispatchKeyDown(win(), std::string(1, key_code::kBackspace));
      if (typing && wanted(r, c) != '0') toolkit::dispatchKeyDown(win(), std::string(1, wanted(r, c)));
      toolkit::dispatchKeyDown(win(), std::string(1, key_code::kTab));
    }
  }
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) {
      if (grid::cellAt(win().org[static_cast<std::size_t>(r)], c) != wanted(r, c)) {
        ADD_FAILURE() << "the entry refused the digit of row " << r << ", column " << c << ": load such a grid";
        return;
      }
    }
  }
}

void GameTest::loadGrid(const std::vector<std::string>& rowStrings) {
  const std::string file = ::testing::TempDir() + "bsudoku-grid-" + std::to_string(::getpid()) + ".BSUD";
  {
    std::ofstream out(file, std::ios::binary);
    for (const std::string& row : rowStrings) out << row << '\r';
  }
  backend().fileAnswers.push_back(file);
  toolkit::chooseMenuItem(win(), *win().AblageLaden());
  std::remove(file.c_str());
}

std::string GameTest::feldCells() {
  std::string s;
  for (int r = 1; r <= 9; ++r) s += win().feld[static_cast<std::size_t>(r)].substr(1);
  return s;
}
