// Accessible grids and names, as the game sets them.
#include "toolkit/accessible.h"

#include <memory>
#include <utility>

#include "toolkit/controls.h"
#include "toolkit/runtime_state.h"
#include "toolkit/window.h"

void canvasAccessibleGridSetter(Control* canvas, AccessibleGrid grid) {
  if (canvas == nullptr || canvas->kind() != ControlKind::Canvas) return;
  grid.current = {};
  grid.known = false;
  static_cast<Canvas*>(canvas)->accessibleGrid = std::make_shared<AccessibleGrid>(std::move(grid));
}

void controlAccessibleNameSetter(Control* control, std::string name) {
  if (control == nullptr || control->accessibleName == name) return;
  control->accessibleName = std::move(name);
  toolkit::detail::notifyChanged(*control);
}

void windowAccessibleSpeechSetter(Window* window, AccessibleSpeech speech) {
  if (window != nullptr) window->accessibleSpeech = std::make_shared<AccessibleSpeech>(std::move(speech));
}
