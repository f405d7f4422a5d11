// Windows: a window owns its controls, points to its menu bar, knows its menu handlers by item
// name, and answers the window events that a game window class overrides.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/controls.h"
#include "toolkit/object.h"

class MenuBar;
class WindowPeer;
struct AccessibleSpeech;
struct FolderItem;

class Window : public Object {
 public:
  Window();
  ~Window() override;

  // Window events, run by the toolkit: the first two while it builds the window, then the open
  // event; the key event with a one-character key; the menu-enabling event whenever the menu
  // states are recomputed; the drop event with the file dropped.
  virtual void Layout() {}
  virtual void CreateControls() {}
  virtual void Open() {}
  virtual bool KeyDown(const std::string& key) {
    (void)key;
    return false;
  }
  virtual void EnableMenuItems() {}
  // A file the user dropped on the window.
  virtual void DropObject(const FolderItem& item) { (void)item; }

  // The control of that name, or nullptr. The same control is asked for again and again (the
  // solver's board at every repaint): the slot found last is checked first, inline, and checked
  // by name, so that a changed list of controls is never trusted.
  Control* control(std::string_view name) const {
    if (lastFound_ < controls.size() && controls[lastFound_]->name == name) return controls[lastFound_].get();
    return findControl(name);
  }

  // The name under which the window is the implicit instance of its class ("Fenster1").
  std::string implicitName;

  std::string title;
  int contentWidth = 100;
  int contentHeight = 100;
  int minWidth = 64;
  int minHeight = 64;
  int maxWidth = 32000;
  int maxHeight = 32000;
  std::optional<Color> backColour;  // the colour of the content area, if the window gives one

  MenuBar* menuBar = nullptr;
  std::vector<std::unique_ptr<Control>> controls;                           // in creation order
  std::vector<std::pair<std::string, std::function<bool()>>> menuHandlers;  // by menu item name

  // Which keys the window's key event uses now (toolkit/keyboard.h); none when unset.
  std::function<bool(const std::string& key)> gameKeys;
  // What a screen reader says about the user's steps (toolkit/accessible.h), or nullptr.
  std::shared_ptr<AccessibleSpeech> accessibleSpeech;

  // Objects allocated for the window that are not controls (page setups, dialogs).
  std::vector<std::unique_ptr<Object>> ownedObjects;

  std::unique_ptr<WindowPeer> peer;  // the back end's side; set once the window is built
  bool shownInFront = false;         // shown and in front: showing it again does nothing
  // The game asked for its drawing to be shown (WindowForceUpdateFrontBuffer), and the back end
  // has not presented it yet: it presents at the display's pace, whatever the game asks.
  bool frameWanted = false;
  // How often the game asked so: a repaint count for benchmarks.
  long long framesAsked = 0;
  // The back end's peer is called (flush()) at every request, not only at its own pace; a
  // test's back end that looks at every frame sets it.
  bool flushEachFrame = false;

 private:
  Control* findControl(std::string_view name) const;
  mutable std::size_t lastFound_ = 0;  // the index in controls that control() found last
};
