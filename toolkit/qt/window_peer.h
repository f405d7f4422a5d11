// The Qt side of one toolkit window: a top-level widget with the window's menu bar above a
// content area of the window's content size, in which every control sits at its fixed pixel
// position. Keys typed anywhere in the window reach the window's key event; nothing in it takes
// the keyboard focus away from the window itself.
#pragma once

#include <QPointer>
#include <QWidget>
#include <Qt>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/backend.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QWidget;
class CanvasWidget;
class MenuItem;
class Window;
class Control;
class PeerWidget;

class QtWindowPeer;

// What a window peer needs of the back end that made it.
class PeerHost {
 public:
  // A peer joins the back end's list when it is built and leaves it when destroyed.
  virtual void addPeer(QtWindowPeer* peer) = 0;
  virtual void removePeer(QtWindowPeer* peer) = 0;
  // Canvas paints that showed new pixels, over the whole run.
  virtual long long& frameCounter() = 0;
  // Destroys the window once the event that closed it is over.
  virtual void destroyWindowSoon(Window* window) = 0;
  // Ends the run on a quit that does not come from the game's own commands (the main window
  // closed): a running handler unwinds, or, while a modal dialog is open, the process ends at
  // once without answering it.
  virtual void quitFromOutside() = 0;
  // The main window's widget, or nullptr before it exists.
  virtual QWidget* mainWidget() const = 0;

 protected:
  ~PeerHost() = default;
};

class QtWindowPeer final : public WindowPeer {
 public:
  QtWindowPeer(PeerHost& backend, Window& window);
  ~QtWindowPeer() override;

  void show() override;
  void hide() override;
  void flush() override {}  // the window's frameWanted mark is read at the display's pace
  void controlChanged(Control& control) override;
  void menuChanged() override;
  void accessibleGridChanged(Canvas& canvas, const std::vector<int>& changedCells, bool focusMoved) override;
  void keyboardCursorMoved(Canvas& canvas, bool byKey) override;
  void speak(const std::string& sentence) override;

  Window& window() { return window_; }
  // True once the game asked for its drawing to be shown and it has not been presented yet.
  bool frameWanted() const;
  // Presents every canvas whose pixels changed: at once, or with the next paint. Returns
  // whether any had changed.
  bool present(bool immediately);

  // The widgets, for the back end and for tests.
  QWidget* widget() const;
  QWidget* content() const { return content_; }
  QMenuBar* menuBar() const { return menuBar_; }
  QWidget* controlWidget(const Control& control) const;

  // Window-system events of the top-level widget.
  void keyPressed(int key, Qt::KeyboardModifiers modifiers, const QString& text, bool& handled);
  void closed();
  void deactivated();
  void controlFocused(QWidget* control) { lastFocus_ = control; }

 private:
  void buildMenus();
  // Wires a menu of the bar (its item, if the tree has one) and returns it.
  QMenu* addMenu(QMenu* menu, MenuItem* item);
  void addItem(QMenu* menu, MenuItem& item);
  // The user chose the item, from its menu or with its command key.
  void choose(MenuItem& item);
  // Whether choosing the item copies the selected text of the window (the copy command, which
  // the game leaves without a handler), and the copy itself.
  bool copiesSelection(const MenuItem& item) const;
  void copySelection();
  // Selects the whole text of the window's multi-line field; false when it has none.
  bool selectAllText();
  void refreshMenuStates();
  void buildControl(Control& control);
  // Makes the window a transient of the main window, when it is another window.
  void belongToMainWindow();
  // In a window other than the main one: gives the keyboard back to the main window when the
  // window goes while it has it.
  void handKeyboardToMainWindow();
  // Gives the keyboard focus back to the control that had it last, or else to the board, or else
  // to the window's first control that takes it.
  void restoreFocus();
  // Gives the keyboard focus to the board, or else to the window's first control that takes it,
  // other than `besides`.
  void focusFirstControl(const QWidget* besides);
  // The control that has the keyboard focus, or nullptr.
  const Control* focusedControl() const;

  PeerHost& backend_;
  Window& window_;
  PeerWidget* widget_;
  QWidget* content_;
  QMenuBar* menuBar_ = nullptr;
  std::vector<std::pair<const Control*, QWidget*>> controls_;
  std::vector<CanvasWidget*> canvases_;
  std::vector<std::pair<QAction*, MenuItem*>> actions_;
  QPointer<QWidget> lastFocus_;  // the control that had the keyboard focus last
  QLabel* speech_ = nullptr;     // what is said about the user's steps, made when first needed
};
