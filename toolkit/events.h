// Event delivery from a back end to the game. Every event goes through here, so that the rules
// hold on every back end: no game handler starts while another one runs (input that arrives
// meanwhile is dropped), coordinates outside a control never reach it, the menu enabling runs
// before a command acts, and a quit or an uncaught exception of any kind inside a handler ends
// the event cleanly; nothing thrown by the game unwinds through a back end's code.
#pragma once

#include <functional>
#include <string>

class Window;
class Control;
class MenuItem;

namespace toolkit {

// A key in the window's key event: a one-character string, printable keys as themselves and the
// special keys by their codes (toolkit/key_codes.h). While a handler runs, Escape asks to stop
// its work (requestStop) and every other key is dropped.
void dispatchKeyDown(Window& window, const std::string& key);
// A button's Action event.
void dispatchAction(Control& control);
// A mouse button going down at (x, y) in control pixels, clamped to the control.
void dispatchMouseDown(Control& control, int x, int y);
// The pointer moving over the control, clamped likewise.
void dispatchMouseMove(Control& control, int x, int y);

// Whether a file dropped now would be taken: not while a handler runs (a modal dialog is open
// only inside one), nor once the run is ending.
bool dropAccepted();
// A file dropped on the window: its drop event, as an ordinary event that never starts inside a
// running handler.
void dispatchDropObject(Window& window, const std::string& path);

// Recomputes the enabled state of the window's menu items (its EnableMenuItems event). Runs
// before a command acts, and when a handler asks for it (as part of that handler).
void updateMenuEnabling(Window& window);
// A menu of the window's menu bar is about to open. The enabling rule runs first, as a handler
// of its own; while another handler runs it does not run at all (the opening comes from the
// yield point, where no handler may start), and the menu shows the commands as busy.
void menuOpening(Window& window);
// Whether a menu shows the item as one that can be chosen now: its enabled state, except that
// while a handler runs every command is shown disabled, since none would be taken. The quit item
// can always be chosen, and a menu that holds items can always be opened.
bool menuItemShownEnabled(const MenuItem& item);
// The user chose a menu item of the window's menu bar: the enabling runs first, and only an
// enabled item acts. The quit item quits, even while a handler runs.
void chooseMenuItem(Window& window, MenuItem& item);
// A command key, Ctrl+letter: the item with that key, chosen as above. Returns whether an item
// has that key.
bool commandKey(Window& window, char letter);

// Ends the event loop; a handler that is running unwinds from its next yield.
void requestQuit();
bool quitRequested();

}  // namespace toolkit
