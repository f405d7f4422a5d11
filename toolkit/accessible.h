// What assistive technology (a screen reader) learns of a window beyond its standard controls:
// names for controls, and an accessible grid on a canvas, whose cells the game describes from
// its own state. The toolkit knows nothing of what the cells mean; it asks the grid for its
// texts when a handler ends or a frame is presented, and only while an assistive technology
// listens, so that drawing never pays for it.
#pragma once

#include <functional>
#include <string>
#include <vector>

class Control;
class Window;

// A cell's rectangle in canvas pixels.
struct AccessibleRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct AccessibleCellText {
  std::string name;         // where the cell is and what it holds
  std::string description;  // what kind of content it is
  friend bool operator==(const AccessibleCellText&, const AccessibleCellText&) = default;
};

// A cell of a grid; rows and columns count from 1, and 0, 0 is no cell.
struct GridCell {
  int row = 0;
  int column = 0;
  friend bool operator==(const GridCell&, const GridCell&) = default;
};

// What the grid says at one moment: the texts of its cells, row by row.
struct AccessibleGridState {
  std::vector<AccessibleCellText> cells;
};

// The grid a canvas carries: its size, where each cell lies and how to read its texts. A
// press on a cell (the action a screen reader offers, or Space on the keyboard cursor) is a
// mouse-down at the cell's centre.
struct AccessibleGrid {
  std::string name;  // the grid's own name, as the table is announced
  int rows = 0;
  int columns = 0;
  std::function<AccessibleRect(int row, int column)> cellRect;
  // Fills the state from the game's state: rows × columns cells.
  std::function<void(AccessibleGridState&)> describe;
  // The cell the game has selected now, or none. Asked at every handler's end, also while no
  // assistive technology listens: the keyboard cursor moves to a newly selected cell.
  std::function<GridCell()> selected;
};

// One thing the user did, as the toolkit delivered it to the game: for what a screen reader
// says about it.
struct UserStep {
  enum class Kind { Key, Button, Menu, Cell, Drop };
  Kind kind = Kind::Key;
  std::string name;      // the key (a button's access key as the button keeps it); the button's
                         // or the menu item's name; empty otherwise
  bool beeped = false;   // the game beeped while it handled the step
  bool stopped = false;  // the user stopped the step's work (Esc)
};

// What a screen reader says about the user's steps in a window, beyond what the focused control
// says of itself: a sentence as a step begins and one when it has ended ("" for none). The
// game's state before the step is its own to keep, in `begun`.
struct AccessibleSpeech {
  std::function<std::string(const UserStep&)> begun;
  std::function<std::string(const UserStep&)> ended;
};

// Gives a canvas its accessible grid (replacing one it had); nothing for any other control.
void canvasAccessibleGridSetter(Control* canvas, AccessibleGrid grid);
// The name under which assistive technology announces a control (empty: the toolkit's own).
void controlAccessibleNameSetter(Control* control, std::string name);
// Gives a window its speech about the user's steps (replacing what it had).
void windowAccessibleSpeechSetter(Window* window, AccessibleSpeech speech);
