// Accessible grids, kept by the toolkit from the game's setting on: brought up to date when a
// handler ends or a frame is presented, and handed to the window's back-end side as the cells
// that changed; keyboard cursors that follow the game's selection; the sentences said about the
// user's steps.
#include "toolkit/accessible_host.h"

#include <memory>
#include <utility>

#include "toolkit/runtime.h"
#include "toolkit/runtime_state.h"
#include "toolkit/window.h"

namespace {

using toolkit::detail::state;

bool listening() {
  const auto& backend = state().backend;
  return backend && backend->accessibilityActive();
}

// Whether the game is answering for a grid or for its speech (the yields are held for that and
// nothing else): a frame presented meanwhile brings nothing up to date.
bool answering() { return state().yieldsHeld > 0; }

// Runs the game's answer for assistive technology. It only reads the game's state, but the
// game's loops yield: here no yield may let the back end work, since no event may be handled and
// nothing thrown may pass through the back end that asked, so the yields are held meanwhile.
// Returns false when the game's code threw (reported).
template <class F>
bool answer(F&& code) {
  const toolkit::detail::YieldsHeld held;
  bool ok = true;
  try {
    code();
  } catch (...) {
    toolkit::reportCurrentException();
    ok = false;
  }
  return ok;
}

using toolkit::KeptAccessibleGrid;

// Asks the grid for its texts and tells the window's peer what changed. A grid that gives too
// few or too many cells is padded or cut to its size, so a reader never reads out of range.
// `cursorMoved`: the keyboard cursor moved since the last time.
void refresh(Canvas& canvas, KeptAccessibleGrid& kept, bool cursorMoved) {
  if (answering()) return;
  const AccessibleGrid& grid = kept.grid;
  AccessibleGridState next;
  if (grid.describe && !answer([&] { grid.describe(next); })) next = {};
  const std::size_t size = static_cast<std::size_t>(grid.rows > 0 && grid.columns > 0 ? grid.rows * grid.columns : 0);
  next.cells.resize(size);
  std::vector<int> changed;
  const bool hadCells = kept.texts.cells.size() == size;
  for (std::size_t i = 0; i < size; ++i) {
    if (!hadCells || !(kept.texts.cells[i] == next.cells[i])) changed.push_back(static_cast<int>(i));
  }
  const bool focusMoved = !kept.known || cursorMoved;
  kept.texts = std::move(next);
  kept.known = true;
  if ((changed.empty() && !focusMoved) || canvas.window == nullptr || !canvas.window->peer) return;
  canvas.window->peer->accessibleGridChanged(canvas, changed, focusMoved);
}

// The keyboard cursor moves to a cell the game newly selected. Returns whether it moved.
bool followSelection(KeptAccessibleGrid& kept) {
  if (!kept.grid.selected) return false;
  GridCell now;
  if (!answer([&] { now = kept.grid.selected(); })) return false;
  if (now == kept.selection) return false;
  kept.selection = now;
  if (!toolkit::inside(kept.grid, now) || now == kept.cursor) return false;
  kept.cursor = now;
  return true;
}

void refreshWindow(Window& window, bool atHandlerEnd) {
  for (auto& control : window.controls) {
    if (control->kind() != ControlKind::Canvas) continue;
    auto& canvas = static_cast<Canvas&>(*control);
    KeptAccessibleGrid* grid = canvas.accessibleGrid.get();
    if (grid == nullptr) continue;
    const bool moved = atHandlerEnd && followSelection(*grid);
    if (moved && window.peer) window.peer->keyboardCursorMoved(canvas, false);
    if (listening()) refresh(canvas, *grid, moved);
  }
}

}  // namespace

void canvasAccessibleGridSetter(Control* canvas, AccessibleGrid grid) {
  if (canvas == nullptr || canvas->kind() != ControlKind::Canvas) return;
  auto kept = std::make_shared<KeptAccessibleGrid>();
  kept->grid = std::move(grid);
  static_cast<Canvas*>(canvas)->accessibleGrid = std::move(kept);
}

namespace toolkit {

void accessibleFramePresented(Window& window) {
  if (listening()) refreshWindow(window, false);
}

const KeptAccessibleGrid* accessibleGridOf(Canvas& canvas) {
  KeptAccessibleGrid* grid = canvas.accessibleGrid.get();
  if (grid != nullptr && !grid->known) refresh(canvas, *grid, false);
  return grid;
}

void keyboardCursorMoved(Canvas& canvas) {
  if (canvas.window != nullptr && canvas.window->peer) canvas.window->peer->keyboardCursorMoved(canvas, true);
  if (canvas.accessibleGrid && listening()) refresh(canvas, *canvas.accessibleGrid, true);
}

SpokenStep::SpokenStep(Window* window, UserStep::Kind kind, std::string name) {
  auto& s = state();
  if (window == nullptr || !window->accessibleSpeech || handlerRunning() || s.quit || !listening()) return;
  window_ = window;
  step_.kind = kind;
  step_.name = std::move(name);
  beeps_ = s.beeps;
  stops_ = s.stopsTaken;
  const AccessibleSpeech& speech = *window->accessibleSpeech;
  std::string sentence;
  if (speech.begun && answer([&] { sentence = speech.begun(step_); }) && !sentence.empty() && window->peer)
    window->peer->speak(sentence);
}

SpokenStep::~SpokenStep() {
  auto& s = state();
  if (window_ == nullptr || s.quit || !window_->peer) return;
  step_.beeped = s.beeps != beeps_;
  step_.stopped = s.stopsTaken != stops_;
  const AccessibleSpeech& speech = *window_->accessibleSpeech;
  std::string sentence;
  if (speech.ended && answer([&] { sentence = speech.ended(step_); }) && !sentence.empty())
    window_->peer->speak(sentence);
}

}  // namespace toolkit

void toolkit::detail::refreshAccessibleGrids() {
  for (const auto& window : state().windows) refreshWindow(*window, true);
}
