// Building a window's controls from data: the steps that the main window and the About window
// share for each control they create.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/controls.h"
#include "toolkit/window.h"

// Creates a control of the named toolkit class ("EditField", "Canvas", "BevelButton",
// "StaticText") for the window and adds it under the name; nullptr for an unknown class.
Control* NewWindowControl(Window* window, std::string_view className, std::string name);

// Sets a bevel button's caption, its font "System" at size 12 and, as asked, bold through the
// setter table. The other settings that every button of the game is given (caption alignment
// and placement, no offsets, no icon, value and menu value 0, neither italic nor underlined) are
// handed to their setters as well, which take them and change nothing: the toolkit shows every
// bevel button as a plain push button with its caption centred (see BevelButton).
void SetupBevelButton(Control* button, const std::string& caption, bool bold);
