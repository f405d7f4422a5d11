// Accessible grids brought up to date when a handler ends or a frame is presented, and handed
// to the window's back-end side as the cells that changed.
#include "toolkit/accessible_host.h"

#include <utility>

#include "toolkit/runtime.h"
#include "toolkit/runtime_state.h"

namespace {

bool listening() {
  const auto& backend = toolkit::detail::state().backend;
  return backend && backend->accessibilityActive();
}

// True while a grid describes itself: a frame presented meanwhile brings nothing up to date.
bool describing = false;

// Runs the game's description of the grid. It only reads the game's state, but the game's loops
// yield: here no yield may let the back end work, since no event may be handled and nothing
// thrown may pass through the back end that asked, so the yield point is held off meanwhile.
void describe(const AccessibleGrid& grid, AccessibleGridState& next) {
  if (!grid.describe) return;
  const unsigned countdown = toolkit::detail::yieldCountdown;
  toolkit::detail::yieldCountdown = ~0U;
  describing = true;
  try {
    grid.describe(next);
  } catch (...) {
    toolkit::reportCurrentException();
    next = {};
  }
  describing = false;
  toolkit::detail::yieldCountdown = countdown;
}

// Asks the grid for its texts and tells the window's peer what changed. A grid that gives too
// few or too many cells is padded or cut to its size, so a reader never reads out of range.
void refresh(Canvas& canvas, AccessibleGrid& grid) {
  if (describing) return;
  AccessibleGridState next;
  describe(grid, next);
  const std::size_t size = static_cast<std::size_t>(grid.rows > 0 && grid.columns > 0 ? grid.rows * grid.columns : 0);
  next.cells.resize(size);
  std::vector<int> changed;
  const bool hadCells = grid.current.cells.size() == size;
  for (std::size_t i = 0; i < size; ++i) {
    if (!hadCells || !(grid.current.cells[i] == next.cells[i])) changed.push_back(static_cast<int>(i));
  }
  const bool focusMoved =
      !grid.known || next.focusRow != grid.current.focusRow || next.focusColumn != grid.current.focusColumn;
  grid.current = std::move(next);
  grid.known = true;
  if ((changed.empty() && !focusMoved) || canvas.window == nullptr || !canvas.window->peer) return;
  canvas.window->peer->accessibleGridChanged(canvas, changed, focusMoved);
}

void refreshWindow(Window& window) {
  for (auto& control : window.controls) {
    if (control->kind() != ControlKind::Canvas) continue;
    auto& canvas = static_cast<Canvas&>(*control);
    if (canvas.accessibleGrid) refresh(canvas, *canvas.accessibleGrid);
  }
}

}  // namespace

namespace toolkit {

void accessibleFramePresented(Window& window) {
  if (listening()) refreshWindow(window);
}

const AccessibleGrid* accessibleGridOf(Canvas& canvas) {
  AccessibleGrid* grid = canvas.accessibleGrid.get();
  if (grid != nullptr && !grid->known) refresh(canvas, *grid);
  return grid;
}

}  // namespace toolkit

void toolkit::detail::refreshAccessibleGrids() {
  if (!listening()) return;
  for (const auto& window : state().windows) refreshWindow(*window);
}
