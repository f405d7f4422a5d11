// The toolkit's class registry.
#include "toolkit/classes.h"

#include <vector>

#include "toolkit/controls.h"
#include "toolkit/menu.h"
#include "toolkit/printing.h"

namespace {

// Pairs the name with a factory that default-constructs T and returns it as an owned Object.
template <class T>
Class classOf(std::string name) {
  return Class{std::move(name), [] { return std::unique_ptr<Object>(new T); }};
}

const std::vector<Class>& registry() {
  // Built once, on the first call, so the pointers that lookups return stay valid for the rest of
  // the run.
  static const std::vector<Class> classes = {
      classOf<Canvas>("Canvas"),
      classOf<EditField>("EditField"),
      classOf<BevelButton>("BevelButton"),
      classOf<StaticText>("StaticText"),
      classOf<MenuItem>("MenuItem"),
      classOf<QuitMenuItem>("QuitMenuItem"),
      classOf<AppleMenuItem>("AppleMenuItem"),
      classOf<MenuBar>("MenuBar"),
      classOf<PrinterSetup>("PrinterSetup"),
  };
  return classes;
}

}  // namespace

// Linear search by exact, case-sensitive name, where the first match wins; an unknown name gives
// nullptr.
const Class* RuntimeLookupClass(std::string_view name) {
  for (const Class& c : registry()) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

std::unique_ptr<Object> RuntimeNewObject(const Class* cls) {
  // Checks for an empty factory before calling it, since calling an empty std::function throws.
  if (cls == nullptr || !cls->make) return nullptr;
  return cls->make();
}
