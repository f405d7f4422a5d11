// The host face: the runtime as the back end sees it.
#include "toolkit/host.h"

#include <algorithm>
#include <stdexcept>

#include "toolkit/runtime_state.h"

using toolkit::detail::state;

Backend& RuntimeBackend() {
  auto& s = state();
  if (!s.backend) throw std::logic_error("RuntimeInit has not been called");
  return *s.backend;
}

void RuntimeDestroyWindow(Window* window) {
  auto& windows = state().windows;
  std::erase_if(windows, [window](const std::unique_ptr<Window>& w) { return w.get() == window; });
}

namespace toolkit {

Window* mainWindow() { return detail::mainWindow(); }

void windowLeftFront(Window& window) { window.shownInFront = false; }

}  // namespace toolkit
