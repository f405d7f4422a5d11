// The toolkit operations the game calls, spelled as the game's design names them. Game code
// includes this header and nothing of any GUI library, nor the back-end interface: behind it
// stands the one back end that RuntimeInit installed, which drives the game through host.h.
#pragma once

#include <functional>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "toolkit/classes.h"
#include "toolkit/controls.h"
#include "toolkit/menu.h"
#include "toolkit/types.h"
#include "toolkit/window.h"

class Backend;

// ---- Application ----------------------------------------------------------------------------

// Initialises the runtime over a back end; must come before any other toolkit call. A second
// call (tests) first ends the previous run as RuntimeExit does.
void RuntimeInit(std::unique_ptr<Backend> backend);
// Runs the event loop until the application quits.
void RuntimeRun();
// Reports an exception that no code caught, through the back end.
void RuntimeUnhandledException(const std::exception& e);
// Shuts the runtime down (destroys every window, the application and the menu bar) and returns
// the process's exit code.
int RuntimeExit();

// ---- Windows --------------------------------------------------------------------------------

// Builds a window object that the runtime then owns: runs its Layout and CreateControls events,
// creates its back-end side, registers it as the implicit instance of its class and runs its
// Open event. Returns the window.
Window* WindowDefaultConstructor(std::unique_ptr<Window> window);
// The existing implicit instance of the named window class, or nullptr.
Window* RuntimeGetImplicitWindow(std::string_view className);

namespace toolkit::detail {
void showWindow(Window& window);
}  // namespace toolkit::detail
// Shows the window and brings it to the front; does nothing when it already is. The solver's
// repaint asks this several times per cell, so the check is inline.
inline void RuntimeShowWindow(Window* window) {
  if (window != nullptr && !window->shownInFront) toolkit::detail::showWindow(*window);
}
void RuntimeHideWindow(Window* window);
// Presents what the window has drawn (at most at the display's rate). The solver asks after
// every step, so asking is a mark, not a call into the back end.
namespace toolkit::detail {
void flushPeer(Window& window);
}  // namespace toolkit::detail
inline void WindowForceUpdateFrontBuffer(Window* window) {
  if (window == nullptr) return;
  ++window->framesAsked;
  window->frameWanted = true;
  if (window->flushEachFrame) toolkit::detail::flushPeer(*window);
}

// Allocates a new object of the class for the window, which owns it; nullptr for an unknown class.
Object* WindowAllocateObject(Window* window, const Class* cls);
// Initialises a new control with the toolkit's defaults.
void RectControlDefaultConstructor(Control* control);
// Adds a control allocated for the window to its controls, under the given name.
void WindowAddControl(Window* window, Object* control, std::string name);
// Installs the handler of a control's event ("Action", "MouseDown", "MouseMove").
void RuntimeInstallInstanceEventHandler(Control* control, std::string event, EventHandler handler);
// Attaches the window's handler of the menu item with that name.
void WindowAddMenuHandler(Window* window, std::string itemName, std::function<bool()> handler);

// ---- Controls -------------------------------------------------------------------------------

// The window's control of that name; nullptr for no window. A name that the window has no
// control of is a slip in the code, never a state of the game: it throws std::logic_error, so
// that a test fails at once instead of a setter doing nothing. Every setter below ignores nullptr.
namespace toolkit::detail {
[[noreturn]] void noControlNamed(std::string_view name);
}  // namespace toolkit::detail
inline Control* RuntimeControlReference(Window* window, std::string_view name) {
  if (window == nullptr) return nullptr;
  if (Control* control = window->control(name)) return control;
  toolkit::detail::noControlNamed(name);
}
void controlEnabledSetter(Control* control, bool enabled);
void controlHelpTagSetter(Control* control, std::string text);
std::string editTextGetter(Control* control);
void editTextSetter(Control* control, std::string text);

// ---- Drawing --------------------------------------------------------------------------------

// The canvas's graphics, or nullptr for anything that is not a canvas.
Graphics* canvasGraphicsGetter(Control* control);
// Keeps the canvas's picture as it is now, and puts the kept picture back, for work that the user
// stops after it has drawn over the canvas; nothing for anything that is not a canvas.
void canvasPictureSave(Control* control);
void canvasPictureRestore(Control* control);
inline void graphicsForeColorSetter(Graphics* g, Color c) {
  if (g) g->foreColor = c;
}
inline void graphicsPenWidthSetter(Graphics* g, int w) {
  if (g) g->penWidth = w;
}
inline void graphicsPenHeightSetter(Graphics* g, int h) {
  if (g) g->penHeight = h;
}
inline void RuntimeGraphicsFillRect(Graphics* g, int x, int y, int w, int h) {
  if (g) g->surface()->fillRect(x, y, w, h, g->foreColor);
}
inline void RuntimeGraphicsDrawRect(Graphics* g, int x, int y, int w, int h) {
  if (g) g->surface()->drawRect(x, y, w, h, g->foreColor, g->penWidth, g->penHeight);
}
// Text from the left end of its baseline; a wrap width of 0 means no wrapping (the only use).
inline void RuntimeGraphicsDrawString(Graphics* g, std::string_view text, int x, int y, int wrapWidth = 0) {
  (void)wrapWidth;
  if (g) g->surface()->drawString(text, x, y, g->foreColor);
}

// A cell of a canvas that is painted again and again, as a search paints the board: found once
// by the rectangle of the fill that made it and the text origin of its digit. Filling it and
// drawing a digit into it then do exactly what RuntimeGraphicsFillRect and
// RuntimeGraphicsDrawString with those arguments do, in the fore colour, without finding the
// cell again each time.
using GraphicsCell = Raster::CellKey;
GraphicsCell graphicsCellOf(Graphics* g, int x, int y, int w, int h, int textX, int baseline);
[[gnu::always_inline]] inline void graphicsCellFill(Graphics* g, const GraphicsCell& cell) {
  if (g == nullptr) return;
  if (Raster* raster = g->raster()) {
    raster->fillKnown(cell, g->foreColor);
  } else {
    g->surface()->fillRect(cell.rect.x, cell.rect.y, cell.rect.w, cell.rect.h, g->foreColor);
  }
}
// `digit` is "1" to "9".
[[gnu::always_inline]] inline void graphicsCellDrawDigit(Graphics* g, const GraphicsCell& cell, char digit) {
  if (g == nullptr) return;
  if (Raster* raster = g->raster()) {
    raster->putCharKnown(cell, digit, g->foreColor);
  } else {
    g->surface()->drawString(std::string_view(&digit, 1), cell.x, cell.baseline, g->foreColor);
  }
}

// ---- Alerts ---------------------------------------------------------------------------------

void RuntimeBeep();
// A modal message with one OK button.
void RuntimeMsgBox(const std::string& text);
// A modal message with a buttons code; returns the button chosen (1 = OK).
int VB_RuntimeMsgBox(const std::string& text, int buttons, const std::string& title);
// A modal question for a whole number from `minimum` to `maximum`; nothing when cancelled.
std::optional<int> RuntimeAskNumber(const std::string& text, int minimum, int maximum);

// ---- Text -----------------------------------------------------------------------------------

// The platform's line end, as an object that text is joined with.
struct EndOfLine {
  std::string text = "\n";
};
EndOfLine RuntimeGetEndOfLineObject();
// `text` followed by the line end.
std::string RuntimeEndOfLineAddRight(const EndOfLine& eol, const std::string& text);

// ---- Yield ----------------------------------------------------------------------------------

namespace toolkit {

// True while a game handler runs.
bool handlerRunning();

// Runs game code that no input event started (the start sequence, a window's construction
// events) as a handler: input that arrives at its yields is dropped, a quit unwinds it, and an
// exception that leaves it is reported and ends the run. Inside a running handler the code is
// simply part of that handler.
void runAsHandler(const std::function<void()>& code);
// Runs long work of a handler that the user may stop: Esc while it runs (a stop request) unwinds
// it from its next yield, as a quit does, and the result is false; true when it ran to its end.
// The work must leave what it changes as it found it when it unwinds; the handler goes on after
// the call and may put its window right. A quit unwinds it and the handler alike.
bool runStoppable(const std::function<void()>& work);
// Inside such work: from here on it cannot be stopped any more (it has a result that stands).
void endStoppable();
// The user asks to stop the work that runs (Esc); nothing when none that may be stopped runs.
void requestStop();

// Reports the exception being handled (call it inside a catch block) through
// RuntimeUnhandledException, whatever its type; the run then ends with exit code 1.
void reportCurrentException();

}  // namespace toolkit

namespace toolkit::detail {
extern unsigned yieldCountdown;
void yieldSlow();
}  // namespace toolkit::detail

// The yield point of every loop. It costs a counter decrement; only every few milliseconds does
// it let the back end do its own work. No handler of the game runs from inside it.
inline void RuntimeBackgroundTask() {
  if (--toolkit::detail::yieldCountdown == 0) toolkit::detail::yieldSlow();
}
// `count` yield points in a row with nothing done between them, at the cost of one.
inline void RuntimeBackgroundTask(unsigned count) {
  if (toolkit::detail::yieldCountdown > count) {
    toolkit::detail::yieldCountdown -= count;
  } else {
    toolkit::detail::yieldSlow();
  }
}
