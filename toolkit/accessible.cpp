// Accessible names and speech, as the game sets them; a grid is set where the toolkit keeps it
// (accessible_host.cpp).
#include "toolkit/accessible.h"

#include <memory>
#include <utility>

#include "toolkit/controls.h"
#include "toolkit/runtime_state.h"
#include "toolkit/window.h"

void controlAccessibleNameSetter(Control* control, std::string name) {
  if (control == nullptr || control->accessibleName == name) return;
  control->accessibleName = std::move(name);
  toolkit::detail::notifyChanged(*control);
}

void windowAccessibleSpeechSetter(Window* window, AccessibleSpeech speech) {
  if (window != nullptr) window->accessibleSpeech = std::make_shared<AccessibleSpeech>(std::move(speech));
}
