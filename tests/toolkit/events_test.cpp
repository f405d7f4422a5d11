// The boundary between the back end and the game's handlers: whatever a handler, the enabling
// rule or a window's construction throws stops there, is reported, and ends the run with exit
// code 1.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "toolkit/events.h"
#include "toolkit/headless/headless_backend.h"
#include "toolkit/menu_ops.h"
#include "toolkit/runtime.h"

namespace {

// A window whose Open, KeyDown and EnableMenuItems each run the function the test armed, if any,
// so that a throw can be placed in any one of these handlers.
class ProbeWindow final : public Window {
 public:
  std::function<void()> onOpen, onKey, onEnabling;

  void Open() override {
    if (onOpen) onOpen();
  }
  bool KeyDown(const std::string&) override {
    if (onKey) onKey();
    return false;
  }
  void EnableMenuItems() override {
    if (onEnabling) onEnabling();
  }
};

// Not derived from std::exception, as a library may throw.
struct Oddity {
  int code;
};

// Each place is crossed with each kind, 4 × 3 = 12 runs, and each run gets a fresh runtime over
// its own headless back end.
TEST(EventBoundary, AnythingThrownIsReportedAndEndsTheRunWithExitCode1) {
  const struct {
    const char* what;
    std::function<void()> fail;
    // The text the back end must record in `unhandled`: the message of a standard exception, and
    // one fixed text for anything else thrown.
    std::string reported;
  } kinds[] = {
      {"standard exception", [] { throw std::runtime_error("kaputt"); }, "kaputt"},
      {"integer", [] { throw 7; }, "eine Ausnahme unbekannter Art"},
      {"other class", [] { throw Oddity{3}; }, "eine Ausnahme unbekannter Art"},
  };
  const struct {
    const char* where;
    // Arming before WindowDefaultConstructor is what lets the "window construction" case throw
    // from Open while the window is being built.
    std::function<void(ProbeWindow&, std::function<void()>)> arm;  // before the window is built
    // Empty for construction, where the throw has already happened by the time the trigger runs.
    std::function<void(HeadlessBackend&, ProbeWindow&)> trigger;   // once it is built
  } places[] = {
      {"window construction", [](ProbeWindow& w, std::function<void()> f) { w.onOpen = std::move(f); },
       [](HeadlessBackend&, ProbeWindow&) {}},
      {"key handler", [](ProbeWindow& w, std::function<void()> f) { w.onKey = std::move(f); },
       [](HeadlessBackend&, ProbeWindow& w) { toolkit::dispatchKeyDown(w, "5"); }},
      {"enabling rule before a menu opens",
       [](ProbeWindow& w, std::function<void()> f) { w.onEnabling = std::move(f); },
       [](HeadlessBackend& b, ProbeWindow& w) { b.openMenu(w, 0); }},
      {"enabling rule before a command key",
       [](ProbeWindow& w, std::function<void()> f) { w.onEnabling = std::move(f); },
       [](HeadlessBackend&, ProbeWindow& w) { toolkit::commandKey(w, 'N'); }},
  };
  for (const auto& place : places) {
    for (const auto& kind : kinds) {
      SCOPED_TRACE(std::string(place.where) + ", " + kind.what);
      auto owned = std::make_unique<HeadlessBackend>();
      HeadlessBackend& backend = *owned;
      RuntimeInit(std::move(owned));
      MenuBar bar;
      // One menu holding "New" with key N, so that opening menu 0 and command key 'N' both run the
      // enabling rule.
      MenuItem* file = RuntimeMenuItemAppend(&bar, std::make_unique<MenuItem>());
      auto item = std::make_unique<MenuItem>();
      item->name = "New";
      item->key = "N";
      RuntimeMenuItemAppend(file, std::move(item));
      auto probe = std::make_unique<ProbeWindow>();
      // The bar is a local of this iteration, and RuntimeExit ends the run before the bar goes out
      // of scope.
      probe->menuBar = &bar;
      place.arm(*probe, kind.fail);
      auto& w = static_cast<ProbeWindow&>(*WindowDefaultConstructor(std::move(probe)));

      place.trigger(backend, w);
      EXPECT_EQ(backend.unhandled, kind.reported);
      EXPECT_TRUE(backend.quitCalled);
      EXPECT_TRUE(toolkit::quitRequested());
      // RuntimeExit returns the run's exit code and tears down the runtime, so the next pair
      // starts clean.
      EXPECT_EQ(RuntimeExit(), 1);
    }
  }
}

}  // namespace
