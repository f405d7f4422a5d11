// Creation of the main window object and its one instance.
#include "model/fenster1.h"

#include "toolkit/runtime.h"

// The set arrays get 11 elements, 0 to 10, of which 1 to 9 are used; feld and org start as
// grid::newGrid(), and the history gets kHistorySlots slots.
Fenster1::Fenster1()
    : pos_zeile(11),
      pos_spalte(11),
      feld(grid::newGrid()),
      pos_trio(11),
      org(grid::newGrid()),
      all_trios(11),
      Undo_Memory(kHistorySlots) {
  implicitName = "Fenster1";
}

Fenster1::~Fenster1() = default;

Fenster1& Fenster1::instance() {
  // An existing window with the implicit name is returned first, so repeated calls share one
  // instance.
  if (Window* w = RuntimeGetImplicitWindow("Fenster1")) return static_cast<Fenster1&>(*w);
  return static_cast<Fenster1&>(*WindowDefaultConstructor(std::make_unique<Fenster1>()));
}
