// The runtime's process-wide state, shared by the toolkit core's own source files only: a back
// end reaches the runtime through host.h, the game through runtime.h.
#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/application.h"
#include "toolkit/backend.h"
#include "toolkit/window.h"

class MenuItem;

// Thrown out of the yield point when the user quits while a handler runs, so that a long
// search unwinds at once; the dispatch of the event that started the handler catches it.
class QuitRequested final : public std::exception {
 public:
  const char* what() const noexcept override { return "quit requested"; }
};

// Thrown out of the yield point when the user stops work that may be stopped (Esc while it
// runs); the work unwinds to toolkit::runStoppable, and the handler goes on from there.
class StopRequested final : public std::exception {
 public:
  const char* what() const noexcept override { return "stop requested"; }
};

namespace toolkit::detail {

struct RuntimeState {
  std::unique_ptr<Backend> backend;
  std::vector<std::unique_ptr<Window>> windows;  // in creation order; the first is the main window
  std::vector<std::pair<std::string, std::unique_ptr<Object>>> instances;
  std::unique_ptr<Application> app;
  bool quit = false;
  bool failed = false;  // an exception reached RuntimeUnhandledException
  int handlerDepth = 0;
  bool stoppable = false;  // work runs that the user may stop
  bool stop = false;       // the user asked to stop it; taken at the next yield that does work
  int beeps = 0;           // over the run: the beeps, and the stops that work took
  int stopsTaken = 0;
  int yieldsHeld = 0;  // while above 0, the yield point lets nothing happen (YieldsHeld)
  std::chrono::steady_clock::time_point lastEvents{};
  std::string lastFolder;  // the folder of the file chosen last in a file dialog of this run
};

RuntimeState& state();

// While one lives, the yield point lets nothing happen: the back end does no work there, so no
// event is handled, and neither a quit nor a stop unwinds from it. For game code that must run to
// its end in the middle of the back end's own work (an answer for assistive technology). The
// yield point's fast path, a counter, stays as it is: only its slow path asks.
class YieldsHeld {
 public:
  YieldsHeld() { ++state().yieldsHeld; }
  ~YieldsHeld() { --state().yieldsHeld; }
  YieldsHeld(const YieldsHeld&) = delete;
  YieldsHeld& operator=(const YieldsHeld&) = delete;
};

// The first window built, which gets the menu enabling; nullptr before it exists.
Window* mainWindow();

// The one path by which a change of a control or a menu item reaches the back end: the peer of
// the window that holds it is told, once the window has one.
void notifyChanged(Control& control);
void notifyChanged(MenuItem& item);

// At a handler's end: the keyboard cursors move to newly selected cells, and every window's
// accessible grids are brought up to date if an assistive technology listens
// (accessible_host.cpp).
void refreshAccessibleGrids();

// Runs game code as one handler, to its end. Whatever it throws stops here: a quit ends the run
// normally, anything else is reported and ends the run with exit code 1.
void runHandlerBody(const std::function<void()>& code);

}  // namespace toolkit::detail
