// The main window's menu item accessors and its enabling rule.
#include <cassert>

#include "model/fenster1.h"
#include "model/menu_table.h"
#include "toolkit/classes.h"
#include "toolkit/menu_ops.h"

namespace {

// The item of that entry in the window's menu bar, as the accessor's class; nullptr when the
// window has no menu bar, and every menu operation ignores nullptr. The bar is built from the
// same table, so an entry missing from it is a slip in the table: a debug build stops there.
template <class T>
T* item(Window* window, const menu_table::Entry& entry) {
  MenuBar* bar = WindowMenuBarGetter(window);
  if (bar == nullptr) return nullptr;
  MenuItem* found = RuntimeMenuItemLookup(bar, entry.name);
  assert(found != nullptr && "a menu item that the game reaches is not on the menu bar");
  return RuntimeCheckCast<T>(found, RuntimeLookupClass(entry.className));
}

}  // namespace

MenuItem* Fenster1::AblageMenu() { return item<MenuItem>(this, menu_table::kAblageMenu); }
MenuItem* Fenster1::BearbeitenMenu() { return item<MenuItem>(this, menu_table::kBearbeitenMenu); }
MenuItem* Fenster1::BearbeitenWiderrufen() { return item<MenuItem>(this, menu_table::kBearbeitenWiderrufen); }
MenuItem* Fenster1::BearbeitenAusschneiden() { return item<MenuItem>(this, menu_table::kBearbeitenAusschneiden); }
MenuItem* Fenster1::BearbeitenKopieren() { return item<MenuItem>(this, menu_table::kBearbeitenKopieren); }
MenuItem* Fenster1::BearbeitenEinfügen() { return item<MenuItem>(this, menu_table::kBearbeitenEinfügen); }
MenuItem* Fenster1::BearbeitenLöschen() { return item<MenuItem>(this, menu_table::kBearbeitenLöschen); }
MenuItem* Fenster1::BearbeitenAllesaufAnfang() { return item<MenuItem>(this, menu_table::kBearbeitenAllesaufAnfang); }
QuitMenuItem* Fenster1::AblageBeenden() { return item<QuitMenuItem>(this, menu_table::kAblageBeenden); }
AppleMenuItem* Fenster1::AblageberBSudoku() { return item<AppleMenuItem>(this, menu_table::kAblageberBSudoku); }
MenuItem* Fenster1::AblageNeuesSpiel() { return item<MenuItem>(this, menu_table::kAblageNeuesSpiel); }
MenuItem* Fenster1::AblageLaden() { return item<MenuItem>(this, menu_table::kAblageLaden); }
MenuItem* Fenster1::AblageSpeichern() { return item<MenuItem>(this, menu_table::kAblageSpeichern); }
MenuItem* Fenster1::AblageLsen() { return item<MenuItem>(this, menu_table::kAblageLsen); }
MenuItem* Fenster1::AblageSeiteeinrichten() { return item<MenuItem>(this, menu_table::kAblageSeiteeinrichten); }
MenuItem* Fenster1::AblageDrucken() { return item<MenuItem>(this, menu_table::kAblageDrucken); }

// Undo needs a taken move (a second snapshot); the return to the start needs one too, or a
// solution found by the solver. The other game commands are always available.
void Fenster1::EnableMenuItems() {
  const bool moveTaken = Undo_Counter > 1;
  RuntimeMenuItemEnabledSetter(BearbeitenWiderrufen(), moveTaken);
  RuntimeMenuItemEnabledSetter(BearbeitenAllesaufAnfang(), moveTaken);
  if (flag_bruteSolved) RuntimeMenuItemEnabledSetter(BearbeitenAllesaufAnfang(), true);
  RuntimeMenuItemEnabledSetter(AblageNeuesSpiel(), true);
  RuntimeMenuItemEnabledSetter(AblageLsen(), true);
  RuntimeMenuItemEnabledSetter(AblageSpeichern(), true);
  RuntimeMenuItemEnabledSetter(AblageLaden(), true);
  RuntimeMenuItemEnabledSetter(AblageberBSudoku(), true);
}
