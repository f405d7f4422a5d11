// Keys beyond the window's own key event: the focused control's keys and the buttons' access
// keys.
#include "toolkit/keyboard.h"

#include <utility>

#include "toolkit/accessible_host.h"
#include "toolkit/events.h"
#include "toolkit/key_codes.h"
#include "toolkit/keyboard_host.h"
#include "toolkit/runtime.h"
#include "toolkit/window.h"

void windowGameKeysSetter(Window* window, std::function<bool(const std::string& key)> uses) {
  if (window != nullptr) window->gameKeys = std::move(uses);
}

namespace {

using toolkit::KeptAccessibleGrid;

bool isKey(const std::string& key, char code) { return key.size() == 1 && key[0] == code; }
bool isPress(const std::string& key) { return key == " " || key == "\r"; }

// A letter's case does not count in an access key: a key is kept and looked for in lower case.
std::string lowerCase(std::string key) {
  for (char& c : key) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return key;
}

// The grid of a canvas that has one with cells; nullptr for any other control.
KeptAccessibleGrid* gridOf(const Control* control) {
  if (control == nullptr || control->kind() != ControlKind::Canvas) return nullptr;
  KeptAccessibleGrid* kept = static_cast<const Canvas*>(control)->accessibleGrid.get();
  return kept != nullptr && kept->grid.rows > 0 && kept->grid.columns > 0 ? kept : nullptr;
}

// One step of n (±1) from `at` among 1 … size, from the last back to the first and on.
int wrapped(int at, int n, int size) { return (at - 1 + n + size) % size + 1; }

// The cursor keys of a canvas with a grid: the arrows move the cursor, wrapping at the edges
// as the game's own selection does; Space or Return chooses the cell under it with a click at
// its centre. Returns false for any other key.
bool cursorKey(Canvas& canvas, KeptAccessibleGrid& kept, const std::string& key) {
  const AccessibleGrid& grid = kept.grid;
  GridCell& at = kept.cursor;
  if (!toolkit::inside(grid, at)) at = {1, 1};
  if (isPress(key)) {
    if (!grid.cellRect) return true;
    const AccessibleRect r = grid.cellRect(at.row, at.column);
    toolkit::dispatchMouseDown(canvas, r.x + r.width / 2, r.y + r.height / 2);
    return true;
  }
  if (isKey(key, key_code::kLeft)) {
    at.column = wrapped(at.column, -1, grid.columns);
  } else if (isKey(key, key_code::kRight)) {
    at.column = wrapped(at.column, 1, grid.columns);
  } else if (isKey(key, key_code::kUp)) {
    at.row = wrapped(at.row, -1, grid.rows);
  } else if (isKey(key, key_code::kDown)) {
    at.row = wrapped(at.row, 1, grid.rows);
  } else {
    return false;
  }
  toolkit::keyboardCursorMoved(canvas);
  return true;
}

// The button whose access key it is.
Control* buttonWithAccessKey(Window& window, const std::string& key) {
  if (key.size() != 1) return nullptr;
  const std::string own = lowerCase(key);
  for (auto& control : window.controls) {
    if (control->kind() == ControlKind::BevelButton && control->visible && control->accessKey == own)
      return control.get();
  }
  return nullptr;
}

}  // namespace

void controlAccessKeySetter(Control* button, std::string key) {
  if (button != nullptr && button->kind() == ControlKind::BevelButton) button->accessKey = lowerCase(std::move(key));
}

namespace toolkit {

GridCell keyboardCursor(const Canvas& canvas) {
  return canvas.accessibleGrid ? canvas.accessibleGrid->cursor : GridCell{};
}

bool gameUsesTab(const Window& window, const Control* focused) {
  return gridOf(focused) != nullptr && window.gameKeys && window.gameKeys(std::string(1, key_code::kTab));
}

bool dispatchKey(Window& window, const std::string& key, Control* focused) {
  if (handlerRunning() || quitRequested()) {
    dispatchKeyDown(window, key);  // dropped, or Esc asking to stop the work
    return true;
  }
  const bool gameUses = window.gameKeys && window.gameKeys(key);
  KeptAccessibleGrid* grid = gridOf(focused);
  // Tab moves the focus, but where the game uses it.
  if (focused != nullptr && isKey(key, key_code::kTab) && !gameUsesTab(window, focused)) return false;
  // A key the game does not use goes to the focused control: the board's cursor keys, a
  // button's Space and Return, a text field's caret keys.
  if (!gameUses && grid != nullptr && cursorKey(static_cast<Canvas&>(*focused), *grid, key)) return true;
  if (!gameUses && focused != nullptr && focused->kind() == ControlKind::BevelButton && isPress(key)) {
    dispatchAction(*focused);
    return true;
  }
  const bool arrow = key.size() == 1 && key[0] >= key_code::kLeft && key[0] <= key_code::kDown;
  if (!gameUses && focused != nullptr && focused->kind() == ControlKind::EditField && arrow) return false;
  dispatchKeyDown(window, key);
  if (gameUses || quitRequested()) return true;
  if (Control* button = buttonWithAccessKey(window, key)) {
    if (button->enabled) {
      dispatchAction(*button);
    } else {
      // Refused as the game refuses a digit that cannot go in a cell, and said so.
      SpokenStep step(&window, UserStep::Kind::Key, button->accessKey);
      RuntimeBeep();
    }
  }
  return true;
}

}  // namespace toolkit
