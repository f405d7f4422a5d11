// The toolkit's named property setters of bevel buttons and the process's setter table.
#include "toolkit/plugin_entrypoints.h"

#include <string>

#include "toolkit/controls.h"
#include "toolkit/runtime_state.h"

namespace {

using toolkit::detail::notifyChanged;

// The setter of an integer setting that the game's buttons do not use: it takes the value and
// changes nothing, so no button needs a field that nothing reads. One instance per setting
// keeps the entry points apart.
template <std::size_t Slot>
void takeInt(Object* object, const PropertyValue& value) {
  (void)object;
  (void)value;
}

template <auto Field>
void setText(Object* object, const PropertyValue& value) {
  auto* button = dynamic_cast<BevelButton*>(object);
  const auto* v = std::get_if<std::string>(&value);
  if (button == nullptr || v == nullptr) return;
  button->*Field = *v;
  notifyChanged(*button);
}

struct Named {
  std::string_view name;
  PluginEntrypoint entry;
};

constexpr std::array<Named, 10> kEntrypoints{{
    {"BevelButton.Caption.Set", &setText<&BevelButton::caption>},
    {"BevelButton.CaptionAlign.Set", &takeInt<1>},
    {"BevelButton.CaptionPlacement.Set", &takeInt<2>},
    {"BevelButton.CaptionDelta.Set", &takeInt<3>},
    {"BevelButton.IconAlign.Set", &takeInt<4>},
    {"BevelButton.IconDX.Set", &takeInt<5>},
    {"BevelButton.IconDY.Set", &takeInt<6>},
    {"BevelButton.Value.Set", &takeInt<7>},
    {"BevelButton.MenuValue.Set", &takeInt<8>},
    {"BevelButton.TextFont.Set", &setText<&BevelButton::textFont>},
}};

}  // namespace

PluginEntrypointsTable RuntimeAllocatePluginEntrypointsTable(std::size_t count) {
  return PluginEntrypointsTable(count, nullptr);
}

PluginEntrypoint RuntimeLookupPluginEntrypoint(std::string_view name) {
  for (const Named& n : kEntrypoints) {
    if (n.name == name) return n.entry;
  }
  return nullptr;
}

bool intSetter(Object* object, std::string_view property, std::int64_t value) {
  auto* button = dynamic_cast<BevelButton*>(object);
  if (button == nullptr || property != "TextSize") return false;
  button->textSize = static_cast<int>(value);
  notifyChanged(*button);
  return true;
}

bool boolSetter(Object* object, std::string_view property, bool value) {
  auto* button = dynamic_cast<BevelButton*>(object);
  if (button == nullptr) return false;
  if (property == "Bold") {
    button->bold = value;
    notifyChanged(*button);
    return true;
  }
  // Italic and underline are taken and change nothing (see BevelButton).
  return property == "Italic" || property == "Underline";
}

PluginEntrypointsTable& BevelButtonSetters() {
  static PluginEntrypointsTable table;
  return table;
}

void SetBevelButtonProperty(Object* button, BevelButtonSlot slot, const PropertyValue& value) {
  const auto& table = BevelButtonSetters();
  const auto k = static_cast<std::size_t>(slot);
  if (k < table.size() && table[k] != nullptr) table[k](button, value);
}
