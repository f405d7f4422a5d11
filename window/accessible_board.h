// The board as assistive technology reads it: a table of 81 cells whose names say where a cell
// is and what it holds, and whose descriptions say what kind of digit it is, taken from the
// colour role the board shows it in, or for an empty cell which digits are possible there.
#pragma once

#include <string>
#include <string_view>

#include "model/control_names.h"
#include "toolkit/accessible.h"

class Fenster1;

namespace accessible_board {

// The board canvas's accessible grid, the names of the window's other controls, the keys of the
// game and of the buttons, and the speech about the player's steps.
void install(Fenster1& window);

// The texts of every cell, as the board stands now.
void describe(const Fenster1& window, AccessibleGridState& state);

// Whether the window's key event uses the key now: in entry mode, the digits and the keys that
// move the selection, clear a cell or end the entry.
bool gameUsesKey(const Fenster1& window, const std::string& key);

// The keys that press the command buttons from anywhere in the window; a digit key presses its
// digit's button.
struct AccessKey {
  std::string_view button;
  const char* key;
  const char* caption;
};
inline constexpr AccessKey kAccessKeys[] = {
    {control_name::kStartButton, "s", "Start"},
    {control_name::kTestButton, "t", "Test"},
    {control_name::kTakeButton, "n", "Nehmen"},
    {control_name::kResetButton, "r", "Reset"},
};

// The texts of one kind of cell, for those who check them.
std::string cellName(int row, int column, char digit);  // digit '0' for an empty cell
inline constexpr const char* kGiven = "Vorgabe";
inline constexpr const char* kCommitted = "feste Ziffer";
inline constexpr const char* kForced = "erzwungen, von Start oder Test gesetzt";
inline constexpr const char* kTrialUntested = "Probeziffer, noch nicht getestet";
inline constexpr const char* kTrial = "Probeziffer";
inline constexpr const char* kSolver = "von Lösen gesetzt";
inline constexpr const char* kDigit = "Ziffer";
// An empty cell: its candidates one by one, as the board's tooltip lists them.
std::string emptyDescription(const std::string& candidates);

}  // namespace accessible_board
