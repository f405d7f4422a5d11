// The accessible items of the menus and the menu bar.
#include "toolkit/qt/accessible_menu.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QWindow>

namespace {

// An item's text is its caption, then, after a tab, its command key as the menu shows it.
constexpr QChar kKeySeparator = u'\t';

QString withoutMnemonics(const QString& text) {
  // "&x" shows the letter x as the mnemonic, "&&" shows one "&".
  QString plain;
  plain.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && ++i == text.size()) break;
    plain += text[i];
  }
  return plain;
}

// The command key an item shows, as it shows it ("Strg+P"), or empty.
QString shownKey(const QAction& action) {
  const qsizetype tab = action.text().indexOf(kKeySeparator);
  if (tab >= 0) return action.text().mid(tab + 1).trimmed();
  return action.shortcut().toString(QKeySequence::NativeText);
}

// The menu or menu bar that shows the action, or nullptr.
QWidget* ownerOf(const QAction* action) {
  if (action == nullptr) return nullptr;
  for (QObject* o : action->associatedObjects()) {
    if (qobject_cast<QMenu*>(o) != nullptr || qobject_cast<QMenuBar*>(o) != nullptr) return static_cast<QWidget*>(o);
  }
  return nullptr;
}

class MenuItemInterface final : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  explicit MenuItemInterface(QAction* action) : action_(action) {}

  bool isValid() const override { return owner() != nullptr; }
  QObject* object() const override { return action_; }
  QWindow* window() const override {
    QWidget* o = owner();
    return o != nullptr ? o->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner()); }
  // A heading of the menu bar has its menu as its one child.
  QAccessibleInterface* child(int index) const override {
    QMenu* menu = submenu();
    return index == 0 && menu != nullptr ? QAccessible::queryAccessibleInterface(menu) : nullptr;
  }
  int childCount() const override { return submenu() != nullptr ? 1 : 0; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    QMenu* menu = submenu();
    return child != nullptr && menu != nullptr && child->object() == menu ? 0 : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    QAccessibleInterface* menu = child(0);
    return menu != nullptr && menu->rect().contains(x, y) ? menu : nullptr;
  }

  QString text(QAccessible::Text t) const override {
    if (action_ == nullptr || action_->isSeparator()) return {};
    if (t == QAccessible::Name) return accessible_menu::spokenCaption(action_->text());
    if (t == QAccessible::Accelerator) return shownKey(*action_);
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    QWidget* o = owner();
    QRect r;
    if (auto* bar = qobject_cast<QMenuBar*>(o)) r = bar->actionGeometry(action_);
    if (auto* menu = qobject_cast<QMenu*>(o)) r = menu->actionGeometry(action_);
    return o != nullptr && r.isValid() ? r.translated(o->mapToGlobal(QPoint(0, 0))) : QRect();
  }
  QAccessible::Role role() const override {
    return action_ != nullptr && action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    QWidget* o = owner();
    if (o == nullptr || action_ == nullptr) {
      s.invalid = true;
      return s;
    }
    if (!o->isVisible() || !action_->isVisible()) s.invisible = true;
    QAction* active = nullptr;
    if (auto* bar = qobject_cast<QMenuBar*>(o)) active = bar->activeAction();
    if (auto* menu = qobject_cast<QMenu*>(o)) active = menu->activeAction();
    if (active == action_) s.focused = true;
    if (action_->isSeparator() || !action_->isEnabled()) s.disabled = true;
    if (!action_->isSeparator()) s.focusable = true;
    if (action_->isCheckable()) s.checkable = true;
    if (action_->isChecked()) s.checked = true;
    if (submenu() != nullptr) s.hasPopup = true;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  // ---- Action: press chooses the item, a heading opens its menu ----
  QStringList actionNames() const override {
    if (action_ == nullptr || action_->isSeparator()) return {};
    return {submenu() != nullptr ? showMenuAction() : pressAction()};
  }
  // The command key in the accessibility bus's form "mnemonic;path;accelerator": a screen reader
  // reads the third part as the key that chooses the item from anywhere in the window.
  QStringList keyBindingsForAction(const QString& name) const override {
    if (!actionNames().contains(name)) return {};
    const QString key = shownKey(*action_);
    if (key.isEmpty()) return {};
    return {QStringLiteral(";;") + key};
  }
  void doAction(const QString& name) override {
    if (action_ == nullptr || !action_->isEnabled() || !actionNames().contains(name)) return;
    if (name == pressAction()) {
      action_->trigger();
      return;
    }
    QMenu* menu = submenu();
    if (menu->isVisible()) {
      menu->hide();
    } else if (auto* bar = qobject_cast<QMenuBar*>(owner())) {
      bar->setActiveAction(action_);
    } else if (auto* parentMenu = qobject_cast<QMenu*>(owner())) {
      parentMenu->setActiveAction(action_);
    }
  }

 private:
  QWidget* owner() const { return ownerOf(action_.data()); }
  QMenu* submenu() const { return action_ != nullptr ? action_->menu() : nullptr; }

  QPointer<QAction> action_;
};

void nameMenu(QMenu& menu) { menu.setAccessibleName(accessible_menu::spokenCaption(menu.title())); }

}  // namespace

namespace accessible_menu {

QAccessibleInterface* itemInterface(const QString& className, QObject* object) {
  if (className != QLatin1String("QAction")) return nullptr;
  auto* action = qobject_cast<QAction*>(object);
  // An action that no menu shows (yet) is left to Qt.
  if (ownerOf(action) == nullptr) return nullptr;
  return new MenuItemInterface(action);
}

void nameByHeading(QMenu& menu) {
  nameMenu(menu);
  QObject::connect(menu.menuAction(), &QAction::changed, &menu, [&menu] { nameMenu(menu); });
}

QString spokenCaption(const QString& text) {
  return withoutMnemonics(text.left(text.indexOf(kKeySeparator))).trimmed();
}

}  // namespace accessible_menu
