// The host face of the toolkit: what a back end needs to drive the game. It delivers the user's
// events (events.h), asks to quit, reaches the main window and reports what the window system
// did to a window. Game code never includes this header; it calls the operations of runtime.h.
#pragma once

#include "toolkit/backend.h"
#include "toolkit/events.h"

class Window;

// The back end installed by RuntimeInit (tests reach the headless back end's record here).
Backend& RuntimeBackend();

// Destroys a window the runtime owns (a closed secondary window).
void RuntimeDestroyWindow(Window* window);

namespace toolkit {

// The first window built, which gets the menu enabling; nullptr before it exists.
Window* mainWindow();

// The window system took the window out of the front (the user closed it, or another window
// became active): the next RuntimeShowWindow shows and raises it again.
void windowLeftFront(Window& window);

}  // namespace toolkit
