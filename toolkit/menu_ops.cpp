// Menu trees: building, lookup and enabling.
#include "toolkit/menu_ops.h"

#include "toolkit/runtime_state.h"
#include "toolkit/window.h"

// Clears the three texts and enables the item; parent and children stay as they are, and nullptr
// does nothing.
void RuntimeMenuItemDefaultConstructor(MenuItem* item) {
  if (item == nullptr) return;
  item->name.clear();
  item->caption.clear();
  item->key.clear();
  item->enabled = true;
}

// Takes ownership of the child and links it back to the parent. The pointer returned stays valid
// while the parent keeps it in children. With a null parent or an empty child it returns nullptr,
// and the by-value argument destroys the child.
MenuItem* RuntimeMenuItemAppend(MenuItem* parent, std::unique_ptr<MenuItem> child) {
  if (parent == nullptr || !child) return nullptr;
  child->parent = parent;
  parent->children.push_back(std::move(child));
  return parent->children.back().get();
}

MenuItem* RuntimeMenuItemItem(MenuItem* parent, int index) {
  if (parent == nullptr || index < 0 || static_cast<std::size_t>(index) >= parent->children.size()) return nullptr;
  return parent->children[static_cast<std::size_t>(index)].get();
}

// Depth-first in child order, and the root itself is never compared. The first match wins: if A's
// child B and A's later sibling C are both named "x", B is found. An empty name finds nothing.
MenuItem* RuntimeMenuItemLookup(MenuItem* root, std::string_view name) {
  if (root == nullptr || name.empty()) return nullptr;
  for (auto& child : root->children) {
    if (child->name == name) return child.get();
    if (MenuItem* found = RuntimeMenuItemLookup(child.get(), name)) return found;
  }
  return nullptr;
}

void RuntimeMenuItemEnabledSetter(MenuItem* item, bool enabled) {
  // An unchanged value returns early, so no change notice is sent.
  if (item == nullptr || item->enabled == enabled) return;
  item->enabled = enabled;
  toolkit::detail::notifyChanged(*item);
}

void WindowMenuBarSetter(Window* window, MenuBar* bar) {
  if (window) window->menuBar = bar;
}

MenuBar* WindowMenuBarGetter(Window* window) { return window ? window->menuBar : nullptr; }
