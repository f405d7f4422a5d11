// Event delivery from a back end to the game's handlers.
#include "toolkit/events.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <stdexcept>
#include <utility>

#include "toolkit/accessible_host.h"
#include "toolkit/files.h"
#include "toolkit/key_codes.h"
#include "toolkit/menu_ops.h"
#include "toolkit/runtime.h"
#include "toolkit/runtime_state.h"
#include "toolkit/window.h"

namespace toolkit {

namespace {

using detail::state;

// Runs the handler of an input event. A handler never starts inside another one: the yield point
// lets the back end work, and what the user does meanwhile is dropped.
template <class F>
void runHandler(F&& handler) {
  auto& s = state();
  if (s.handlerDepth > 0 || s.quit) return;
  detail::runHandlerBody(std::forward<F>(handler));
}

int clampTo(int v, int size) { return std::clamp(v, 0, std::max(size - 1, 0)); }

template <class Fn>
const Fn* handlerFor(const Control& control, const char* event) {
  const auto it = control.handlers.find(event);
  if (it == control.handlers.end()) return nullptr;
  return std::get_if<Fn>(&it->second);
}

MenuItem* itemWithKey(MenuItem& item, char letter) {
  const auto up = [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); };
  if (item.key.size() == 1 && up(item.key[0]) == up(letter)) return &item;
  for (auto& child : item.children) {
    if (MenuItem* found = itemWithKey(*child, letter)) return found;
  }
  return nullptr;
}

}  // namespace

void dispatchKeyDown(Window& window, const std::string& key) {
  // Esc while a handler runs is the one key that is not dropped: it asks to stop the work.
  if (handlerRunning() && key.size() == 1 && key[0] == key_code::kEscape) {
    requestStop();
    return;
  }
  SpokenStep step(&window, UserStep::Kind::Key, key);
  runHandler([&] { window.KeyDown(key); });
}

void dispatchAction(Control& control) {
  if (!control.enabled) return;
  if (const auto* h = handlerFor<std::function<void()>>(control, "Action")) {
    SpokenStep step(control.window, UserStep::Kind::Button, control.name);
    runHandler([&] { (*h)(); });
  }
}

void dispatchMouseDown(Control& control, int x, int y) {
  if (const auto* h = handlerFor<std::function<bool(int, int)>>(control, "MouseDown")) {
    const int cx = clampTo(x, control.width);
    const int cy = clampTo(y, control.height);
    SpokenStep step(control.window, UserStep::Kind::Cell, control.name);
    runHandler([&] { (*h)(cx, cy); });
  }
}

void dispatchMouseMove(Control& control, int x, int y) {
  if (const auto* h = handlerFor<std::function<void(int, int)>>(control, "MouseMove")) {
    const int cx = clampTo(x, control.width);
    const int cy = clampTo(y, control.height);
    runHandler([&] { (*h)(cx, cy); });
  }
}

bool dropAccepted() { return !handlerRunning() && !quitRequested(); }

void dispatchDropObject(Window& window, const std::string& path) {
  if (path.empty()) return;
  const FolderItem item{path};
  SpokenStep step(&window, UserStep::Kind::Drop, "");
  runHandler([&] { window.DropObject(item); });
}

void updateMenuEnabling(Window& window) {
  // Inside a handler it runs because that handler asked for it, and counts as part of it.
  if (handlerRunning()) {
    window.EnableMenuItems();
    return;
  }
  runHandler([&] { window.EnableMenuItems(); });
}

void menuOpening(Window& window) {
  if (!handlerRunning()) updateMenuEnabling(window);
}

bool menuItemShownEnabled(const MenuItem& item) {
  if (dynamic_cast<const QuitMenuItem*>(&item) != nullptr) return true;
  if (!item.children.empty()) return item.enabled;
  return item.enabled && !handlerRunning() && !quitRequested();
}

void chooseMenuItem(Window& window, MenuItem& item) {
  if (dynamic_cast<QuitMenuItem*>(&item) != nullptr) {
    requestQuit();
    return;
  }
  if (handlerRunning() || quitRequested()) return;
  updateMenuEnabling(window);
  if (!item.enabled || item.isSeparator()) return;
  for (auto& [name, handler] : window.menuHandlers) {
    if (name == item.name && handler) {
      auto& h = handler;
      SpokenStep step(&window, UserStep::Kind::Menu, item.name);
      runHandler([&] { h(); });
      return;
    }
  }
}

bool commandKey(Window& window, char letter) {
  if (window.menuBar == nullptr) return false;
  MenuItem* item = itemWithKey(*window.menuBar, letter);
  if (item == nullptr) return false;
  chooseMenuItem(window, *item);
  return true;
}

void requestQuit() {
  auto& s = state();
  s.quit = true;
  // Inside a handler the quit takes effect at the handler's next yield, which unwinds it.
  if (s.handlerDepth == 0 && s.backend) s.backend->quit();
}

bool quitRequested() { return state().quit; }

}  // namespace toolkit

void enableMenuItems() {
  if (Window* w = toolkit::detail::mainWindow()) toolkit::updateMenuEnabling(*w);
}
