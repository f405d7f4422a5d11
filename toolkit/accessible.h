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

// What the grid says at one moment: the texts of its cells, row by row, and the focused cell
// (rows and columns count from 1; 0, 0 for none).
struct AccessibleGridState {
  std::vector<AccessibleCellText> cells;
  int focusRow = 0;
  int focusColumn = 0;
};

// The grid a canvas carries: its size, where each cell lies and how to read its texts. A
// press on a cell (the action a screen reader offers) is a mouse-down at the cell's centre.
struct AccessibleGrid {
  std::string name;  // the grid's own name, as the table is announced
  int rows = 0;
  int columns = 0;
  std::function<AccessibleRect(int row, int column)> cellRect;
  // Fills the state from the game's state: rows × columns cells and the focused cell.
  std::function<void(AccessibleGridState&)> describe;

  // Kept by the toolkit: the texts as last brought up to date, and whether they ever were.
  AccessibleGridState current;
  bool known = false;
};

// Gives a canvas its accessible grid (replacing one it had); nothing for any other control.
void canvasAccessibleGridSetter(Control* canvas, AccessibleGrid grid);
// The name under which assistive technology announces a control (empty: the toolkit's own).
void controlAccessibleNameSetter(Control* control, std::string name);
