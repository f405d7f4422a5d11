// The host side of accessibility: what a back end and the event delivery call to bring a
// window's accessible grids up to date, to read them, and to speak about the user's steps. Game
// code never includes this header.
#pragma once

#include <string>
#include <vector>

#include "toolkit/accessible.h"

class Canvas;
class Window;

namespace toolkit {

// A canvas's accessible grid as the toolkit keeps it: the grid the game gave, and what the
// toolkit learnt of it since, which the game neither fills nor sees.
struct KeptAccessibleGrid {
  AccessibleGrid grid;
  AccessibleGridState texts;  // as last brought up to date
  bool known = false;         // whether the texts ever were
  GridCell selection;         // the game's selection as last seen
  GridCell cursor;            // the keyboard cursor: what a screen reader has in focus
};

// Whether the cell lies in the grid.
inline bool inside(const AccessibleGrid& grid, GridCell cell) {
  return cell.row >= 1 && cell.row <= grid.rows && cell.column >= 1 && cell.column <= grid.columns;
}

// A frame of the window was presented: its grids are brought up to date, if an assistive
// technology listens (the back end says so).
void accessibleFramePresented(Window& window);
// The grid as it stands, read for an assistive technology that asks: its texts brought up to
// date first if they never were. nullptr for a canvas without a grid.
const KeptAccessibleGrid* accessibleGridOf(Canvas& canvas);
// A key moved the keyboard cursor of the canvas's grid: the back end draws it, and a screen
// reader that listens learns of it.
void keyboardCursorMoved(Canvas& canvas);

// One step of the user's, delivered to the game while it lives: if an assistive technology
// listens, the window's speech is asked for a sentence as the step begins and as it ends (after
// the grids were brought up to date), and the window's peer speaks it. Only a step that no
// handler runs around speaks.
class SpokenStep {
 public:
  SpokenStep(Window* window, UserStep::Kind kind, std::string name);
  ~SpokenStep();
  SpokenStep(const SpokenStep&) = delete;
  SpokenStep& operator=(const SpokenStep&) = delete;

 private:
  Window* window_ = nullptr;  // nullptr: the step says nothing
  UserStep step_;
  int beeps_ = 0;
  int stops_ = 0;
};

}  // namespace toolkit
