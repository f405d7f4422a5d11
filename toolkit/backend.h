// The one interface between the toolkit layer and a GUI: the Qt back end of the application
// and the headless back end of tests and benchmarks implement it. Exactly one is installed, by
// RuntimeInit.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/printing.h"

class Window;
class Control;
class Canvas;

// The back end's side of one window.
class WindowPeer {
 public:
  virtual ~WindowPeer() = default;
  // Shows the window and brings it to the front.
  virtual void show() = 0;
  virtual void hide() = 0;
  // What the window has drawn was asked to be presented (the window's frameWanted is set).
  // Called only for a window whose flushEachFrame the back end set; a back end that presents
  // at the display's pace reads the mark instead, and the last state is always presented.
  virtual void flush() = 0;
  // A control's enabled state, help tag, text or caption changed.
  virtual void controlChanged(Control& control) = 0;
  // The enabled state of a menu item of the window's menu bar changed.
  virtual void menuChanged() = 0;
  // The canvas's accessible grid was brought up to date: the cells whose texts changed (their
  // indices, row by row from 0), and whether the keyboard cursor moved.
  virtual void accessibleGridChanged(Canvas& canvas, const std::vector<int>& changedCells, bool focusMoved) = 0;
  // The keyboard cursor of the canvas's grid moved (toolkit/keyboard_host.h), moved by a key or
  // following the game's selection: its frame is drawn anew. A screen reader learns of it
  // through accessibleGridChanged.
  virtual void keyboardCursorMoved(Canvas& canvas, bool byKey) = 0;
  // A sentence for a screen reader about what the user just did, if one listens; the keyboard
  // focus stays where it is.
  virtual void speak(const std::string& sentence) = 0;
};

// What a file dialog shows.
struct FileDialogRequest {
  enum class Kind { Save, Open };
  Kind kind = Kind::Open;
  std::string initialFolder;  // a folder path; empty for the back end's choice
  std::string title;          // the dialog's window title
  std::string prompt;         // its prompt line
  std::string suggestedName;  // save only
  // The kinds of file offered first, "Name (*.a *.b)" each; all files are offered after them.
  std::vector<std::string> filters;
  // Folders offered beside the user's own places, each named by its folder's name.
  std::vector<std::string> places;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Builds the back end's side of a window whose controls and menu bar are set.
  virtual std::unique_ptr<WindowPeer> createPeer(Window& window) = 0;
  // Gives a canvas its pixel buffer (at the back end's device scale) and its glyphs.
  virtual void prepareCanvas(Canvas& canvas) = 0;

  // The toolkit's own work (repaints, timers, window-system events), from the yield point.
  virtual void processEvents() = 0;
  // How often the yield point lets the back end do its work while a handler runs: it looks at
  // the clock once in `yields` yields (a look costs some 20 ns, and the solver yields some ten
  // million times a second), and calls processEvents when `interval` has passed since the last
  // call. A window system needs its events every few milliseconds; more often only costs time.
  struct EventPace {
    unsigned yields = 512;
    std::chrono::microseconds interval = std::chrono::milliseconds(4);
  };
  virtual EventPace eventPace() const { return {}; }
  // The event loop, until quit() is called.
  virtual void run() = 0;
  virtual void quit() = 0;

  virtual void beep() = 0;
  // A modal message with one OK button.
  virtual void msgBox(const std::string& text) = 0;
  // A modal message with a buttons code (273: OK and Cancel, stop icon, Cancel the default);
  // returns the button chosen: 1 for OK, 2 for Cancel.
  virtual int msgBoxButtons(const std::string& text, int buttons, const std::string& title) = 0;

  // A modal question for a whole number from `minimum` to `maximum`, `minimum` offered, which
  // also offers to put in a number drawn at random; the number chosen, or nothing when cancelled.
  virtual std::optional<int> askNumber(const std::string& text, int minimum, int maximum) = 0;

  // A modal save or open dialog; the chosen path, or nothing when cancelled.
  virtual std::optional<std::string> fileDialog(const FileDialogRequest& request) = 0;
  // The modal page-setup dialog for the object; true when confirmed (settings updated).
  virtual bool pageSetupDialog(PrinterSetup& setup) = 0;
  // The modal print dialog; a page to draw on, or nothing when cancelled.
  virtual std::unique_ptr<PrintJob> printDialog(PrinterSetup* setup) = 0;

  // Reports an exception that no code caught.
  virtual void unhandledException(const std::string& what) = 0;

  // Whether an assistive technology listens now: only then are accessible grids kept up to date.
  virtual bool accessibilityActive() const = 0;
};
