// Keyboard access beyond the window's own key event, as every desktop toolkit gives it: a key
// that the game uses goes to the window's key event; any other key goes to the control that has
// the keyboard focus (a button is pressed with Space or Return, a canvas with an accessible grid
// moves a keyboard cursor over its cells and chooses a cell as a click on it does, Tab moves the
// focus), and what the control leaves to the window's key event and to the button whose access
// key it is.
#pragma once

#include <functional>
#include <string>

class Control;
class Window;

// Says which keys the window's key event uses now (one-character keys, toolkit/key_codes.h);
// those keys go to the key event alone while the keyboard focus is on a canvas. Without it the
// key event uses none.
void windowGameKeysSetter(Window* window, std::function<bool(const std::string& key)> uses);
// A key that presses the button from anywhere in the window when the game does not use the key
// (empty: none); a letter's case does not count, and the button keeps it in lower case. Pressing
// a disabled button's key beeps.
void controlAccessKeySetter(Control* button, std::string key);
