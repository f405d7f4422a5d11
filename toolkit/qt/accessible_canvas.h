// A canvas with an accessible grid, as assistive technology sees it on the accessibility bus: a
// table whose cells carry the grid's names and descriptions, the focused cell as the table's
// selected and focused cell, and on each cell the press action, which delivers a mouse-down at
// the cell's centre through the event loop, as any click would be.
#pragma once

#include <vector>

class CanvasWidget;

namespace accessible_canvas {

// Makes Qt build the table for every canvas widget, and announce the windows' top-level widgets
// as windows; once for every application object.
void install();
// The grid's cells changed (their indices, row by row from 0) or its focused cell moved: the
// accessibility bus is told, if an assistive technology listens.
void announce(CanvasWidget& widget, const std::vector<int>& changedCells, bool focusMoved);

}  // namespace accessible_canvas
