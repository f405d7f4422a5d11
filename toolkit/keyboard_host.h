// The host side of keyboard access: what a back end calls with a key typed in a window.
// Game code never includes this header.
#pragma once

#include <string>

#include "toolkit/accessible.h"

class Canvas;
class Control;
class Window;

namespace toolkit {

// A key typed in the window while `focused` (nullptr: no control) has the keyboard focus. A key
// the game uses goes to the window's key event alone (Tab only on the board); any other to the
// focused control, and what that leaves to the key event and to a button's access key. Returns
// false when the key is left to the focused control's own handling in the back end (a text
// field's caret, Tab moving the focus).
bool dispatchKey(Window& window, const std::string& key, Control* focused);

// Whether Tab, with or without Shift, is the game's key rather than the one that moves the focus:
// where the focused control is a canvas with an accessible grid and the game uses Tab now. A back
// end asks it for Shift+Tab, which the game never sees as a key; dispatchKey asks it for Tab.
bool gameUsesTab(const Window& window, const Control* focused);

// The keyboard cursor of a canvas with an accessible grid; no cell for any other canvas.
GridCell keyboardCursor(const Canvas& canvas);

}  // namespace toolkit
