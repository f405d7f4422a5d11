// The fixture of most tests: a fresh runtime over the headless back end with the main window
// built and opened, and small helpers to read the board.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/fenster1.h"
#include "toolkit/headless/headless_backend.h"
#include "toolkit/runtime.h"

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  HeadlessBackend& backend() { return *backend_; }
  Fenster1& win() { return Fenster1::instance(); }
  Raster& canvas();
  Control* control(const std::string& name) { return RuntimeControlReference(&win(), name); }
  bool enabled(const std::string& name) { return control(name)->enabled; }

  // Enters nine 9-character rows ("0" or "." for empty) as givens, as a user types them in
  // entry mode: from the selected cell on, every cell emptied, then its digit typed, Tab to the
  // next; the selection ends where it was. Fails the test if the entry refuses a digit (a grid
  // that breaks the rule can only be loaded: loadGrid).
  void setGrid(const std::vector<std::string>& rows);
  // Loads nine row strings of 10 characters (the pad first) as a game file through "Laden",
  // which starts play from them.
  void loadGrid(const std::vector<std::string>& rowStrings);
  // The nine cells of the board as 81 characters, read from the working grid.
  std::string feldCells();

 private:
  HeadlessBackend* backend_ = nullptr;
};

// Colour helpers for pixel checks.
inline std::string rgb(Color c) {
  return std::string("(").append(std::to_string(c.r)) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}
