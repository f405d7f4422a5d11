// The menu tree of the menu bar, built from the menu table with one property list per item.
#include "window/menubar.h"

#include <memory>
#include <string_view>

#include "model/menu_table.h"
#include "toolkit/application.h"
#include "toolkit/classes.h"
#include "toolkit/menu_ops.h"
#include "toolkit/propertylist.h"

namespace {

using namespace property::menu_item;

// A menu's list carries its name and caption; a separator's its caption, the flags word and
// the enabled flag; any other item's its name, caption, flags word, key and enabled flag.
std::string menuList(std::string_view name, std::string_view caption) {
  return PropertyListBuilder().text(kName, name).text(kCaption, caption).bytes();
}

std::string itemList(const menu_table::Entry& item) {
  PropertyListBuilder list;
  if (!item.name.empty()) list.text(kName, item.name);
  list.text(kCaption, item.caption).integer(kFlags, 0x80000000);
  if (!item.key.empty()) list.text(kKey, item.key);
  list.byte(kEnabled, item.enabled ? 1 : 0);
  return list.bytes();
}

std::unique_ptr<MenuItem> newItem(std::string_view className) {
  std::unique_ptr<Object> object = RuntimeNewObject(RuntimeLookupClass(className));
  auto* item = dynamic_cast<MenuItem*>(object.get());
  if (item == nullptr) return nullptr;
  object.release();
  return std::unique_ptr<MenuItem>(item);
}

}  // namespace

Menüleiste1::Menüleiste1() {
  for (std::size_t m = 0; m < menu_table::kMenuBar.size(); ++m) {
    const menu_table::Entry& heading = *menu_table::kMenuBar[m].heading;
    std::unique_ptr<MenuItem> menu = newItem(heading.className);
    RuntimeMassPropertySetter(menu.get(), menuList(heading.name, heading.caption));
    RuntimeMenuItemAppend(this, std::move(menu));
    for (const menu_table::Entry* entry : menu_table::kMenuBar[m].entries) {
      std::unique_ptr<MenuItem> item = newItem(entry->className);
      RuntimeMenuItemDefaultConstructor(item.get());
      RuntimeMassPropertySetter(item.get(), itemList(*entry));
      RuntimeMenuItemAppend(RuntimeMenuItemItem(this, static_cast<int>(m)), std::move(item));
    }
  }
}

Menüleiste1& Menüleiste1::instance() {
  constexpr std::string_view kClass = "Menüleiste1";
  if (auto* bar = dynamic_cast<Menüleiste1*>(RuntimeGetImplicitInstance(kClass))) return *bar;
  return static_cast<Menüleiste1&>(*RuntimeSetImplicitInstance(kClass, std::make_unique<Menüleiste1>()));
}
