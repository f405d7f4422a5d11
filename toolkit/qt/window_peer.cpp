// Window peers of the Qt back end: the top-level widget, its controls and its menu bar.
#include "toolkit/qt/window_peer.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <string>

#include "toolkit/accessible_host.h"
#include "toolkit/controls.h"
#include "toolkit/events.h"
#include "toolkit/host.h"
#include "toolkit/key_codes.h"
#include "toolkit/keyboard_host.h"
#include "toolkit/menu.h"
#include "toolkit/qt/accessible_canvas.h"
#include "toolkit/qt/accessible_menu.h"
#include "toolkit/qt/canvas_widget.h"
#include "toolkit/qt/font_families.h"
#include "toolkit/qt/keys.h"
#include "toolkit/window.h"

// The top-level widget: hands its window-system events to the peer.
class PeerWidget final : public QWidget {
 public:
  explicit PeerWidget(QtWindowPeer& peer) : peer_(peer) {
    // The keys reach the window also when no control has the focus; the focus itself moves
    // among the controls only.
    setFocusPolicy(Qt::NoFocus);
    setAcceptDrops(true);
  }
  // The keyboard focus to the next control in the window's order, or to the one before.
  void moveFocus(bool next) { focusNextPrevChild(next); }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    bool handled = false;
    peer_.keyPressed(event->key(), event->modifiers(), event->text(), handled);
    if (handled) {
      event->accept();
    } else {
      QWidget::keyPressEvent(event);
    }
  }
  // A key typed on a control goes through the window's key routing (toolkit/keyboard_host.h);
  // what it leaves goes on to the control (a text field's caret keys).
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
      peer_.controlFocused(static_cast<QWidget*>(watched));
      readWithKeys(qobject_cast<QPlainTextEdit*>(watched), true);
      // The cell under the board's cursor is focused for a screen reader after the board itself,
      // which Qt tells once the focus event is over.
      if (auto* canvas = dynamic_cast<CanvasWidget*>(watched)) {
        QTimer::singleShot(0, canvas, [canvas] { accessible_canvas::focusCursor(*canvas); });
      }
    }
    if (event->type() == QEvent::FocusOut) readWithKeys(qobject_cast<QPlainTextEdit*>(watched), false);
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    bool handled = false;
    peer_.keyPressed(key->key(), key->modifiers(), key->text(), handled);
    return handled;
  }
  void closeEvent(QCloseEvent* event) override {
    event->accept();
    peer_.closed();
  }
  bool event(QEvent* event) override {
    if (event->type() == QEvent::WindowDeactivate) peer_.deactivated();
    return QWidget::event(event);
  }
  // One file from the file manager, dropped anywhere on the main window, loads there; the read-only
  // text fields pass the drag on to here. While a handler runs (a long search, a dialog) the
  // window shows that it takes no drop.
  void dragEnterEvent(QDragEnterEvent* event) override { answerDrag(event); }
  void dragMoveEvent(QDragMoveEvent* event) override { answerDrag(event); }
  void dropEvent(QDropEvent* event) override {
    const std::optional<std::string> file = takesDrop(event->mimeData());
    if (!file) {
      event->ignore();
      return;
    }
    event->acceptProposedAction();
    // Delivered from the event loop once the drop is done, so that the file manager is not kept
    // waiting while the game loads the file or shows a message.
    Window* window = &peer_.window();
    QTimer::singleShot(0, this, [window, path = *file] { toolkit::dispatchDropObject(*window, path); });
  }

 private:
  std::optional<std::string> takesDrop(const QMimeData* data) const {
    if (&peer_.window() != toolkit::mainWindow() || !toolkit::dropAccepted() || data == nullptr) return std::nullopt;
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) return std::nullopt;
    return QFile::encodeName(urls.front().toLocalFile()).toStdString();
  }
  void answerDrag(QDropEvent* event) {
    if (takesDrop(event->mimeData())) {
      event->acceptProposedAction();
    } else {
      event->ignore();
    }
  }

  // The move log's caret keys, which move through its lines, work only while it has the focus:
  // a caret that shows as the focus arrives is told to a screen reader before the focus, which
  // then passes over the focus and says nothing.
  static void readWithKeys(QPlainTextEdit* view, bool on) {
    if (view == nullptr) return;
    if (!on) {
      view->setTextInteractionFlags(Qt::TextSelectableByMouse);
      return;
    }
    QTimer::singleShot(0, view, [view] {
      if (view->hasFocus()) view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    });
  }

  QtWindowPeer& peer_;
};

namespace {

QString qstr(const std::string& s) { return QString::fromStdString(s); }

// Lines the game builds end in a carriage return; a text widget breaks lines at line feeds.
QString lines(const std::string& s) {
  QString t = qstr(s);
  t.replace("\r\n", "\n").replace('\r', '\n');
  return t;
}

// A control in a family the system lacks shows the application's font.
QFont controlFont(const std::string& family, int size, bool bold) {
  QFont f = QApplication::font();
  if (!family.empty() && fontFamilyAvailable(qstr(family))) f.setFamily(qstr(family));
  if (size > 0) f.setPixelSize(size);
  f.setBold(bold);
  return f;
}

// A command key shown after a tab: the menu draws it right-aligned as the item's shortcut,
// while the key itself is read by the window, so the enabling rule runs before it acts. It is
// written as the desktop's language writes keys ("Strg+N" with the German translations).
QString actionText(const MenuItem& item) {
  QString text = qstr(item.caption);
  if (!item.key.empty()) {
    const QKeySequence keys(QStringLiteral("Ctrl+") + qstr(item.key).toUpper(), QKeySequence::PortableText);
    text += '\t' + keys.toString(QKeySequence::NativeText);
  }
  return text;
}

// A control's tooltip: its help tag, and the key that presses it.
QString toolTip(const Control& control) {
  QString tip = qstr(control.helpTag);
  if (!control.accessKey.empty()) {
    const QString key = QStringLiteral("Taste %1").arg(qstr(control.accessKey).toUpper());
    tip = tip.isEmpty() ? key : tip + QStringLiteral(" (") + key + ')';
  }
  return tip;
}

bool isQuitItem(const MenuItem& item) { return dynamic_cast<const QuitMenuItem*>(&item) != nullptr; }
bool isApplicationItem(const MenuItem& item) { return dynamic_cast<const AppleMenuItem*>(&item) != nullptr; }

}  // namespace

QtWindowPeer::QtWindowPeer(PeerHost& backend, Window& window)
    : backend_(backend), window_(window), widget_(new PeerWidget(*this)), content_(new QWidget(widget_)) {
  widget_->setWindowTitle(qstr(window.title));
  auto* layout = new QVBoxLayout(widget_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  if (window.menuBar != nullptr) {
    menuBar_ = new QMenuBar(widget_);
    menuBar_->setFocusPolicy(Qt::NoFocus);
    layout->setMenuBar(menuBar_);
    buildMenus();
  }
  layout->addWidget(content_);
  const int maxSize = QWIDGETSIZE_MAX;
  content_->setMinimumSize(std::clamp(window.minWidth, 0, maxSize), std::clamp(window.minHeight, 0, maxSize));
  content_->setMaximumSize(std::clamp(window.maxWidth, 1, maxSize), std::clamp(window.maxHeight, 1, maxSize));
  content_->setAutoFillBackground(true);
  if (window.backColour) {
    QPalette palette = content_->palette();
    palette.setColor(QPalette::Window, QColor(window.backColour->r, window.backColour->g, window.backColour->b));
    content_->setPalette(palette);
  }
  for (auto& control : window.controls) buildControl(*control);

  const int w = std::clamp(window.contentWidth, content_->minimumWidth(), content_->maximumWidth());
  const int h = std::clamp(window.contentHeight, content_->minimumHeight(), content_->maximumHeight());
  // No window is made smaller than its content: that would cut off the controls laid out in it
  // (the board and its buttons, the About window's text). A window may grow, to show what lies
  // beyond its content's edge.
  content_->setMinimumSize(w, h);
  int barHeight = 0;
  if (menuBar_ != nullptr) {
    // The same height the layout gives the bar, so the content area keeps its exact size.
    barHeight = menuBar_->heightForWidth(w);
    if (barHeight < 0) barHeight = menuBar_->sizeHint().height();
    barHeight = std::max(barHeight, menuBar_->minimumSize().height());
  }
  widget_->resize(w, h + barHeight);
  belongToMainWindow();
  backend_.addPeer(this);
}

void QtWindowPeer::belongToMainWindow() {
  if (&window_ == toolkit::mainWindow()) return;
  QWidget* main = backend_.mainWidget();
  if (main == nullptr || main->windowHandle() == nullptr) return;
  // A window of the game's other than the main one (the About window) is the main window's
  // transient, still without modality: the window manager places it over the main window and
  // keeps it above it. X11 names the transient only of a dialog-type window. The main window is
  // not made its parent widget, which would tie the two widgets' lifetimes together.
  widget_->setWindowFlags(Qt::Dialog);
  widget_->winId();  // the native window, which holds the transient parent
  widget_->windowHandle()->setTransientParent(main->windowHandle());
}

QtWindowPeer::~QtWindowPeer() {
  backend_.removePeer(this);
  for (CanvasWidget* c : canvases_) c->detach();
  delete widget_;
}

QWidget* QtWindowPeer::widget() const { return widget_; }

void QtWindowPeer::buildControl(Control& control) {
  QWidget* w = nullptr;
  switch (control.kind()) {
    case ControlKind::Canvas: {
      auto* canvas = new CanvasWidget(static_cast<Canvas&>(control), backend_.frameCounter(), content_);
      canvases_.push_back(canvas);
      w = canvas;
      break;
    }
    case ControlKind::BevelButton: {
      auto& b = static_cast<BevelButton&>(control);
      auto* button = new QPushButton(qstr(b.caption), content_);
      button->setFont(controlFont(b.textFont, b.textSize, b.bold));
      QObject::connect(button, &QPushButton::clicked, button, [&control] { toolkit::dispatchAction(control); });
      w = button;
      break;
    }
    case ControlKind::EditField: {
      auto& f = static_cast<EditField&>(control);
      if (f.multiline) {
        // The move log: its text can be selected with the mouse and copied ("Kopieren"); with the
        // focus, its caret keys move through the lines (readWithKeys).
        auto* view = new QPlainTextEdit(content_);
        view->setReadOnly(true);
        view->setTextInteractionFlags(Qt::TextSelectableByMouse);
        view->setPlainText(lines(f.text));
        w = view;
      } else {
        auto* line = new QLineEdit(qstr(f.text), content_);
        line->setReadOnly(true);
        w = line;
      }
      w->setFont(controlFont(f.fontName, f.fontSize, false));
      break;
    }
    case ControlKind::StaticText: {
      auto& t = static_cast<StaticText&>(control);
      auto* label = new QLabel(lines(t.text), content_);
      label->setWordWrap(true);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setFont(controlFont(t.fontName, t.fontSize, false));
      w = label;
      break;
    }
  }
  // Before anything asks for the widget's accessible interface.
  if (!control.accessKey.empty()) accessible_canvas::markAccessKey(*w, qstr(control.accessKey).toUpper());
  // Every control but a label takes the keyboard focus, with Tab as with a click; not one that
  // lies beyond the window's content, where nobody sees it.
  const bool seen = control.left < window_.contentWidth && control.top < window_.contentHeight &&
                    control.left + control.width > 0 && control.top + control.height > 0;
  w->setFocusPolicy(control.kind() != ControlKind::StaticText && seen ? Qt::StrongFocus : Qt::NoFocus);
  w->installEventFilter(widget_);
  w->setGeometry(control.left, control.top, control.width, control.height);
  w->setEnabled(control.enabled);
  w->setVisible(control.visible);
  if (control.kind() != ControlKind::Canvas) w->setToolTip(toolTip(control));
  if (!control.accessibleName.empty()) w->setAccessibleName(qstr(control.accessibleName));
  controls_.emplace_back(&control, w);
}

QWidget* QtWindowPeer::controlWidget(const Control& control) const {
  for (const auto& [c, w] : controls_) {
    if (c == &control) return w;
  }
  return nullptr;
}

void QtWindowPeer::controlChanged(Control& control) {
  QWidget* w = controlWidget(control);
  if (w == nullptr) return;
  // A control that is disabled while it has the focus (Start, once pressed) gives it to the
  // board, not to whichever control Qt would find next.
  if (!control.enabled && w->hasFocus()) focusFirstControl(w);
  w->setEnabled(control.enabled);
  if (const QString name = qstr(control.accessibleName); w->accessibleName() != name) w->setAccessibleName(name);
  switch (control.kind()) {
    case ControlKind::Canvas:
      static_cast<CanvasWidget*>(w)->showHelpTag();
      return;
    case ControlKind::BevelButton:
      static_cast<QPushButton*>(w)->setText(qstr(static_cast<BevelButton&>(control).caption));
      break;
    case ControlKind::EditField: {
      const std::string& text = static_cast<EditField&>(control).text;
      if (auto* view = qobject_cast<QPlainTextEdit*>(w)) {
        view->setPlainText(lines(text));
      } else {
        static_cast<QLineEdit*>(w)->setText(qstr(text));
      }
      break;
    }
    case ControlKind::StaticText:
      static_cast<QLabel*>(w)->setText(lines(static_cast<StaticText&>(control).text));
      break;
  }
  w->setToolTip(toolTip(control));
}

void QtWindowPeer::show() {
  // A handler still drawing after the user closed the main window must not bring it back.
  if (toolkit::quitRequested()) return;
  widget_->show();
  widget_->raise();
  widget_->activateWindow();
  if (widget_->focusWidget() == nullptr || widget_->focusWidget() == widget_) restoreFocus();
}

void QtWindowPeer::restoreFocus() {
  if (lastFocus_ && lastFocus_->isEnabled() && lastFocus_->isVisible()) {
    lastFocus_->setFocus(Qt::OtherFocusReason);
    return;
  }
  focusFirstControl(nullptr);
}

void QtWindowPeer::focusFirstControl(const QWidget* besides) {
  // The board, where a window has one; else the first control that takes the focus.
  QWidget* first = nullptr;
  for (const auto& [control, w] : controls_) {
    if (w == besides || w->focusPolicy() == Qt::NoFocus || !w->isEnabled() || !w->isVisible()) continue;
    if (control->kind() == ControlKind::Canvas) {
      first = w;
      break;
    }
    if (first == nullptr) first = w;
  }
  if (first != nullptr) first->setFocus(Qt::OtherFocusReason);
}

void QtWindowPeer::speak(const std::string& sentence) {
  if (!QAccessible::isActive() || sentence.empty()) return;
  if (speech_ == nullptr) {
    // A notification: each time it shows, the screen reader says its text. It is one pixel,
    // drawn in no colour, in the content area's corner.
    speech_ = new QLabel(content_);
    accessible_canvas::markAsNotification(*speech_);
    QPalette palette = speech_->palette();
    palette.setColor(QPalette::WindowText, Qt::transparent);
    speech_->setPalette(palette);
    speech_->setGeometry(0, 0, 1, 1);
  }
  speech_->hide();
  speech_->setText(qstr(sentence));
  speech_->show();
}

void QtWindowPeer::keyboardCursorMoved(Canvas& canvas, bool byKey) {
  if (auto* widget = static_cast<CanvasWidget*>(controlWidget(canvas))) widget->cursorMoved(byKey);
}

void QtWindowPeer::hide() {
  handKeyboardToMainWindow();
  widget_->hide();
}

void QtWindowPeer::handKeyboardToMainWindow() {
  // A window other than the main one that goes while it has the keyboard gives it back to the
  // main window, so that the game's keys work again without a click. Asked once the window is
  // gone, so that nothing of its own leaving takes the keyboard after.
  if (&window_ == toolkit::mainWindow() || !widget_->isActiveWindow()) return;
  QWidget* main = backend_.mainWidget();
  if (main == nullptr) return;
  QTimer::singleShot(0, main, [main] {
    if (main->isVisible()) main->activateWindow();
  });
}

bool QtWindowPeer::frameWanted() const { return window_.frameWanted; }

bool QtWindowPeer::present(bool immediately) {
  window_.frameWanted = false;
  bool any = false;
  for (CanvasWidget* c : canvases_) any = c->present(immediately) || any;
  if (any) toolkit::accessibleFramePresented(window_);
  return any;
}

void QtWindowPeer::accessibleGridChanged(Canvas& canvas, const std::vector<int>& changedCells, bool focusMoved) {
  if (auto* widget = static_cast<CanvasWidget*>(controlWidget(canvas)))
    accessible_canvas::announce(*widget, changedCells, focusMoved);
}

// ---- Menus ----------------------------------------------------------------------------------

void QtWindowPeer::buildMenus() {
  // The tree is the game's; where its special items show is the desktop's custom: the quit
  // command is the last entry of its menu, after a separator, and the items of the application
  // menu (the About command; its separator has nothing to separate there) form a last menu
  // "&Hilfe".
  std::vector<MenuItem*> applicationItems;
  for (auto& top : window_.menuBar->children) {
    QMenu* menu = addMenu(menuBar_->addMenu(qstr(top->caption)), top.get());
    std::vector<MenuItem*> quitItems;
    for (auto& child : top->children) {
      if (isQuitItem(*child)) {
        quitItems.push_back(child.get());
      } else if (isApplicationItem(*child)) {
        if (!child->isSeparator()) applicationItems.push_back(child.get());
      } else {
        addItem(menu, *child);
      }
    }
    for (MenuItem* quit : quitItems) {
      const QList<QAction*> shown = menu->actions();
      if (!shown.isEmpty() && !shown.last()->isSeparator()) menu->addSeparator();
      addItem(menu, *quit);
    }
  }
  if (!applicationItems.empty()) {
    QMenu* help = addMenu(menuBar_->addMenu(QStringLiteral("&Hilfe")), nullptr);
    for (MenuItem* item : applicationItems) addItem(help, *item);
  }
  refreshMenuStates();
}

QMenu* QtWindowPeer::addMenu(QMenu* menu, MenuItem* item) {
  if (item != nullptr) actions_.emplace_back(menu->menuAction(), item);
  accessible_menu::nameByHeading(*menu);
  QObject::connect(menu, &QMenu::aboutToShow, widget_, [this, menu] {
    toolkit::menuOpening(window_);
    refreshMenuStates();
    // A screen reader passes over the heading of a menu that opens on its first item: it is said
    // as the menu opens.
    speak("Menü " + menu->accessibleName().toStdString());
  });
  // A menu closed with Esc leaves the menu bar too, so that the keys reach the window again:
  // left in the menu bar, the next arrow key would open a menu and Return choose its first item.
  QObject::connect(menu, &QMenu::aboutToHide, widget_, [this] {
    QTimer::singleShot(0, widget_, [this] {
      if (QApplication::activePopupWidget() == nullptr && menuBar_->hasFocus()) restoreFocus();
    });
  });
  return menu;
}

void QtWindowPeer::addItem(QMenu* menu, MenuItem& item) {
  if (item.isSeparator()) {
    menu->addSeparator();
    return;
  }
  if (!item.children.empty()) {
    QMenu* sub = menu->addMenu(qstr(item.caption));
    accessible_menu::nameByHeading(*sub);
    actions_.emplace_back(sub->menuAction(), &item);
    for (auto& child : item.children) addItem(sub, *child);
    return;
  }
  QAction* action = menu->addAction(actionText(item));
  actions_.emplace_back(action, &item);
  // Queued: the command runs from the event loop once the menu has closed, not inside it.
  MenuItem* chosen = &item;
  QObject::connect(
      action, &QAction::triggered, widget_, [this, chosen] { choose(*chosen); }, Qt::QueuedConnection);
}

void QtWindowPeer::choose(MenuItem& item) {
  const bool copies = copiesSelection(item);
  toolkit::chooseMenuItem(window_, item);
  if (copies && toolkit::menuItemShownEnabled(item)) copySelection();
}

bool QtWindowPeer::copiesSelection(const MenuItem& item) const {
  // The editing commands that the game leaves without a handler act as a text field's own do;
  // the copy command is known by its command key, C.
  if (item.key != "C") return false;
  return std::none_of(window_.menuHandlers.begin(), window_.menuHandlers.end(),
                      [&](const auto& h) { return h.first == item.name && h.second; });
}

void QtWindowPeer::copySelection() {
  for (const auto& [control, w] : controls_) {
    if (auto* view = qobject_cast<QPlainTextEdit*>(w); view != nullptr && view->textCursor().hasSelection()) {
      view->copy();
      return;
    }
    if (auto* line = qobject_cast<QLineEdit*>(w); line != nullptr && line->hasSelectedText()) {
      line->copy();
      return;
    }
  }
}

bool QtWindowPeer::selectAllText() {
  for (const auto& [control, w] : controls_) {
    if (auto* view = qobject_cast<QPlainTextEdit*>(w)) {
      view->selectAll();
      return true;
    }
  }
  return false;
}

void QtWindowPeer::refreshMenuStates() {
  for (auto& [action, item] : actions_) action->setEnabled(toolkit::menuItemShownEnabled(*item));
}

void QtWindowPeer::menuChanged() { refreshMenuStates(); }

// ---- Window-system events -------------------------------------------------------------------

const Control* QtWindowPeer::focusedControl() const {
  QWidget* focus = widget_->focusWidget();
  for (const auto& [control, w] : controls_) {
    if (focus != nullptr && (w == focus || w->isAncestorOf(focus))) return control;
  }
  return nullptr;
}

void QtWindowPeer::keyPressed(int key, Qt::KeyboardModifiers modifiers, const QString& text, bool& handled) {
  // Ctrl+Tab moves the focus everywhere; Tab and Shift+Tab where the game does not use Tab (on
  // the board in entry mode Shift+Tab does nothing).
  const bool tab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
  if (tab && ((modifiers & Qt::ControlModifier) || key == Qt::Key_Backtab)) {
    handled = true;
    if ((modifiers & Qt::ControlModifier) || !toolkit::gameUsesTab(window_, focusedControl()))
      widget_->moveFocus(key == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier));
    return;
  }
  // F10 opens the menu bar's first menu, as on every desktop.
  if (key == Qt::Key_F10 && !(modifiers & ~Qt::KeypadModifier) && menuBar_ != nullptr &&
      !menuBar_->actions().isEmpty()) {
    handled = true;
    menuBar_->setActiveAction(menuBar_->actions().front());
    return;
  }
  const KeyMeaning m = translateKey(key, modifiers, text);
  switch (m.kind) {
    case KeyMeaning::Kind::None:
      return;
    case KeyMeaning::Kind::Key: {
      // Esc closes a window other than the main one, as it closes any dialog.
      if (m.key == std::string(1, key_code::kEscape) && &window_ != toolkit::mainWindow()) {
        handled = true;
        widget_->close();
        return;
      }
      handled = toolkit::dispatchKey(window_, m.key, const_cast<Control*>(focusedControl()));
      if (!handled && m.key == std::string(1, key_code::kTab)) {
        handled = true;
        widget_->moveFocus(true);
      }
      return;
    }
    case KeyMeaning::Kind::Command: {
      // A window without a menu bar of its own (the About window) uses the main window's.
      Window* target = window_.menuBar != nullptr ? &window_ : toolkit::mainWindow();
      if (target == nullptr) return;
      const MenuItem* copy = nullptr;
      for (const auto& [action, item] : actions_) {
        if (m.letter == 'C' && copiesSelection(*item)) copy = item;
      }
      handled = toolkit::commandKey(*target, m.letter);
      // Strg+A, which no menu item takes, selects the text of the move log, as its context menu
      // offers.
      if (!handled && m.letter == 'A') handled = selectAllText();
      if (copy != nullptr && toolkit::menuItemShownEnabled(*copy)) copySelection();
      return;
    }
  }
}

void QtWindowPeer::closed() {
  toolkit::windowLeftFront(window_);
  if (&window_ == toolkit::mainWindow()) {
    backend_.quitFromOutside();
    return;
  }
  handKeyboardToMainWindow();
  backend_.destroyWindowSoon(&window_);
}

void QtWindowPeer::deactivated() { toolkit::windowLeftFront(window_); }
