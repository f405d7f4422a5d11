// The accessible table of a canvas widget and its cells.
#include "toolkit/qt/accessible_canvas.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "toolkit/accessible_host.h"
#include "toolkit/controls.h"
#include "toolkit/host.h"
#include "toolkit/qt/accessible_menu.h"
#include "toolkit/qt/canvas_widget.h"

namespace {

QString qstr(const std::string& s) { return QString::fromStdString(s); }

using toolkit::KeptAccessibleGrid;

// The grid of the canvas a widget shows, or nullptr once the canvas is gone.
const KeptAccessibleGrid* gridOf(CanvasWidget* widget) {
  if (widget == nullptr || widget->canvas() == nullptr) return nullptr;
  return toolkit::accessibleGridOf(*widget->canvas());
}

int cellCount(const KeptAccessibleGrid* kept) {
  if (kept == nullptr) return 0;
  const AccessibleGrid& grid = kept->grid;
  return grid.rows > 0 && grid.columns > 0 ? grid.rows * grid.columns : 0;
}

class CanvasTable;

// A cell is no table cell to assistive technology: a screen reader reads a whole row when the
// focus enters a table cell of another row, and speaks the coordinates the cell's name already
// gives.
class CanvasCell final : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  CanvasCell(CanvasWidget* widget, QAccessibleInterface* table, int index)
      : widget_(widget), table_(table), index_(index) {}

  bool isValid() const override { return index_ < cellCount(gridOf(widget_.data())); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return table_->window(); }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return table_; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text t) const override {
    const KeptAccessibleGrid* kept = gridOf(widget_.data());
    if (kept == nullptr || static_cast<std::size_t>(index_) >= kept->texts.cells.size()) return {};
    const AccessibleCellText& cell = kept->texts.cells[static_cast<std::size_t>(index_)];
    if (t == QAccessible::Name) return qstr(cell.name);
    if (t == QAccessible::Description) return qstr(cell.description);
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    const KeptAccessibleGrid* kept = gridOf(widget_.data());
    if (kept == nullptr || !kept->grid.cellRect) return {};
    const GridCell at = cell();
    const AccessibleRect r = kept->grid.cellRect(at.row, at.column);
    return QRect(widget_->mapToGlobal(QPoint(r.x, r.y)), QSize(r.width, r.height));
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.focusable = true;
    s.selectable = true;
    const KeptAccessibleGrid* kept = gridOf(widget_.data());
    if (kept != nullptr && kept->selection == cell()) s.selected = true;
    if (kept != nullptr && kept->cursor == cell() && widget_->hasFocus()) s.focused = true;
    if (widget_ == nullptr || !widget_->isVisible()) s.invisible = true;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  // The cell's row and column, from 1.
  GridCell cell() const {
    const KeptAccessibleGrid* kept = gridOf(widget_.data());
    if (kept == nullptr || kept->grid.columns <= 0) return {};
    const int columns = kept->grid.columns;
    return {index_ / columns + 1, index_ % columns + 1};
  }

  // ---- Action: press is a click at the cell's centre ----
  QStringList actionNames() const override { return {pressAction()}; }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
  void doAction(const QString& name) override {
    const KeptAccessibleGrid* kept = gridOf(widget_.data());
    if (name != pressAction() || kept == nullptr || !kept->grid.cellRect) return;
    const GridCell at = cell();
    const AccessibleRect r = kept->grid.cellRect(at.row, at.column);
    const int x = r.x + r.width / 2;
    const int y = r.y + r.height / 2;
    // Delivered from the event loop like the click it stands for: the request arrives while Qt
    // reads the bus, which may be inside a yield of a running handler, where it is dropped as
    // any click would be.
    QTimer::singleShot(0, widget_.data(), [widget = widget_, x, y] {
      if (widget && widget->canvas() != nullptr) toolkit::dispatchMouseDown(*widget->canvas(), x, y);
    });
  }

 private:
  QPointer<CanvasWidget> widget_;
  QAccessibleInterface* table_;
  int index_;
};

// The grid's table offers no table interface either: with it, a screen reader asks the table for
// a cell's row and column, and its "where am I" says nothing.
class CanvasTable final : public QAccessibleWidget {
 public:
  explicit CanvasTable(CanvasWidget* widget) : QAccessibleWidget(widget, QAccessible::Table), canvas_(widget) {}
  ~CanvasTable() override {
    for (QAccessible::Id id : cells_) {
      if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }
  }

  QString text(QAccessible::Text t) const override {
    const KeptAccessibleGrid* kept = gridOf(canvas_);
    if (t == QAccessible::Name && kept != nullptr && !kept->grid.name.empty() && widget()->accessibleName().isEmpty()) {
      return qstr(kept->grid.name);
    }
    // The canvas's help tag tells the mouse where it points; read as the board's description,
    // it would be a stray word.
    if (t == QAccessible::Description && kept != nullptr) return widget()->accessibleDescription();
    return QAccessibleWidget::text(t);
  }
  // A canvas without a grid is a picture with nothing to read.
  QAccessible::Role role() const override {
    return gridOf(canvas_) != nullptr ? QAccessible::Table : QAccessible::Canvas;
  }
  int childCount() const override { return cellCount(gridOf(canvas_)); }
  QAccessibleInterface* child(int index) const override {
    const int count = childCount();
    if (index < 0 || index >= count) return nullptr;
    if (cells_.size() != static_cast<std::size_t>(count)) {
      const_cast<CanvasTable*>(this)->dropCells();
      cells_.assign(static_cast<std::size_t>(count), 0);
    }
    QAccessible::Id& id = cells_[static_cast<std::size_t>(index)];
    if (id == 0)
      id = QAccessible::registerAccessibleInterface(new CanvasCell(canvas_, const_cast<CanvasTable*>(this), index));
    return QAccessible::accessibleInterface(id);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (std::size_t i = 0; i < cells_.size(); ++i) {
      if (cells_[i] != 0 && QAccessible::accessibleInterface(cells_[i]) == child) return static_cast<int>(i);
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const KeptAccessibleGrid* kept = gridOf(canvas_);
    if (kept == nullptr || !kept->grid.cellRect) return nullptr;
    const AccessibleGrid& grid = kept->grid;
    const QPoint at = canvas_->mapFromGlobal(QPoint(x, y));
    for (int i = 0; i < childCount(); ++i) {
      const AccessibleRect r = grid.cellRect(i / grid.columns + 1, i % grid.columns + 1);
      if (QRect(r.x, r.y, r.width, r.height).contains(at)) return child(i);
    }
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override { return focusedCell(); }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    // The focus is on the cell under the keyboard cursor, not on the table.
    if (focusedCell() != nullptr) s.focused = false;
    return s;
  }
  // The cell under the keyboard cursor while the canvas has the focus, or nullptr.
  QAccessibleInterface* focusedCell() const {
    const KeptAccessibleGrid* kept = gridOf(canvas_);
    if (kept == nullptr || !canvas_->hasFocus()) return nullptr;
    return cellAt(kept->cursor.row - 1, kept->cursor.column - 1);
  }
  // Gives the cell a new interface: a screen reader speaks a focus only for an object that it
  // does not have in focus already, so a cell whose texts changed while focused is spoken again
  // as a new object.
  void renewCell(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= cells_.size() || cells_[static_cast<std::size_t>(index)] == 0)
      return;
    QAccessible::deleteAccessibleInterface(cells_[static_cast<std::size_t>(index)]);
    cells_[static_cast<std::size_t>(index)] = 0;
  }

  // The cell at a row and a column, from 0; nullptr outside the grid.
  QAccessibleInterface* cellAt(int row, int column) const {
    const KeptAccessibleGrid* kept = gridOf(canvas_);
    if (kept == nullptr || row < 0 || column < 0 || row >= kept->grid.rows || column >= kept->grid.columns)
      return nullptr;
    return child(row * kept->grid.columns + column);
  }

 private:
  void dropCells() {
    for (QAccessible::Id id : cells_) {
      if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }
    cells_.clear();
  }

  CanvasWidget* canvas_;
  mutable std::vector<QAccessible::Id> cells_;
};

// The property that marks a label as a notification.
constexpr char kNotification[] = "bsudokuNotification";

// A notification's text is its name, which a screen reader speaks when it shows.
class Notification final : public QAccessibleWidget {
 public:
  explicit Notification(QLabel* label) : QAccessibleWidget(label, QAccessible::Notification), label_(label) {}
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? label_->text() : QAccessibleWidget::text(t);
  }

 private:
  QLabel* label_;
};

// A window's top-level widget is a plain widget, which Qt would announce as a mere filler: it is
// a window, and a screen reader names it by its title. A window other than the main one (the
// About window) is a dialog to the window manager and is one here too: a screen reader reads a
// dialog's text when the dialog takes the keyboard.
class TopLevel final : public QAccessibleWidget {
 public:
  explicit TopLevel(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Window) {}
  // Asked each time: the window becomes a dialog only after its widget exists.
  QAccessible::Role role() const override {
    return widget()->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window;
  }
};

// The property that holds a button's access key.
constexpr char kAccessKey[] = "bsudokuAccessKey";

// A button with a key that presses it: the key is its press action's binding, which a screen
// reader says with the button.
class AccessKeyButton final : public QAccessibleWidget {
 public:
  explicit AccessKeyButton(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::Button), button_(button) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return QString(button_->text()).remove('&');
    if (t == QAccessible::Accelerator) return key();
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
  void doAction(const QString& name) override {
    if (name == pressAction()) {
      // From the event loop, like the click it stands for, not inside the bus's request.
      QTimer::singleShot(0, button_, [button = button_] { button->click(); });
      return;
    }
    QAccessibleWidget::doAction(name);
  }
  QStringList keyBindingsForAction(const QString& name) const override {
    if (name == pressAction()) return {key()};
    return QAccessibleWidget::keyBindingsForAction(name);
  }

 private:
  QString key() const { return button_->property(kAccessKey).toString(); }
  QAbstractButton* button_;
};

QAccessibleInterface* canvasFactory(const QString& className, QObject* object) {
  if (auto* widget = qobject_cast<QWidget*>(object);
      widget != nullptr && widget->isWindow() && className == QLatin1String("QWidget")) {
    return new TopLevel(widget);
  }
  if (QAccessibleInterface* item = accessible_menu::itemInterface(className, object)) return item;
  if (auto* label = qobject_cast<QLabel*>(object); label != nullptr && label->property(kNotification).toBool()) {
    return new Notification(label);
  }
  if (auto* button = qobject_cast<QAbstractButton*>(object);
      button != nullptr && !button->property(kAccessKey).toString().isEmpty()) {
    return new AccessKeyButton(button);
  }
  // Every canvas: the game may give it a grid after Qt first asked for its interface.
  if (auto* canvas = dynamic_cast<CanvasWidget*>(object)) return new CanvasTable(canvas);
  return nullptr;
}

}  // namespace

namespace accessible_canvas {

void install() {
  // Qt forgets its factories with the application, and installs one only once per application.
  QAccessible::installFactory(canvasFactory);
}

void markAsNotification(QLabel& label) { label.setProperty(kNotification, true); }

void markAccessKey(QWidget& button, const QString& key) { button.setProperty(kAccessKey, key); }

void announce(CanvasWidget& widget, const std::vector<int>& changedCells, bool focusMoved) {
  if (!QAccessible::isActive()) return;
  auto* table = dynamic_cast<CanvasTable*>(QAccessible::queryAccessibleInterface(&widget));
  const KeptAccessibleGrid* kept = gridOf(&widget);
  if (table == nullptr || kept == nullptr) return;
  // The focused cell is spoken through a new object; every other changed cell is told of.
  const GridCell at = kept->cursor;
  const int cursor = widget.hasFocus() ? (at.row - 1) * kept->grid.columns + (at.column - 1) : -1;
  bool cursorChanged = false;
  for (int index : changedCells) {
    if (index == cursor) {
      cursorChanged = true;
      continue;
    }
    if (QAccessibleInterface* cell = table->child(index)) {
      QAccessibleEvent name(cell, QAccessible::NameChanged);
      QAccessible::updateAccessibility(&name);
      QAccessibleEvent description(cell, QAccessible::DescriptionChanged);
      QAccessible::updateAccessibility(&description);
    }
  }
  if (cursorChanged) table->renewCell(cursor);
  if (focusMoved || cursorChanged) focusCursor(widget);
}

void focusCursor(CanvasWidget& widget) {
  // Only the focused canvas of the window that has the keyboard tells of a new focus.
  if (!QAccessible::isActive() || !widget.hasFocus() || !widget.window()->isActiveWindow()) return;
  auto* table = dynamic_cast<CanvasTable*>(QAccessible::queryAccessibleInterface(&widget));
  QAccessibleInterface* cell = table != nullptr ? table->focusedCell() : nullptr;
  if (cell == nullptr) return;
  QAccessibleEvent focus(cell, QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}

}  // namespace accessible_canvas
