// The members of Window: the back end's side goes with the window, and a control is found by
// its name.
#include "toolkit/window.h"

#include "toolkit/backend.h"

Window::Window() = default;
Window::~Window() = default;

Control* Window::findControl(std::string_view name) const {
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (controls[i]->name == name) {
      lastFound_ = i;
      return controls[i].get();
    }
  }
  return nullptr;
}
