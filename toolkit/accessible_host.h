// The host side of accessibility: what a back end calls to bring a window's accessible grids up
// to date and to read them. Game code never includes this header.
#pragma once

#include <vector>

#include "toolkit/accessible.h"

class Canvas;
class Window;

namespace toolkit {

// A frame of the window was presented: its grids are brought up to date, if an assistive
// technology listens (the back end says so).
void accessibleFramePresented(Window& window);
// The grid's texts as they stand, read for an assistive technology that asks: brought up to
// date first if they never were. nullptr for a canvas without a grid.
const AccessibleGrid* accessibleGridOf(Canvas& canvas);

}  // namespace toolkit
