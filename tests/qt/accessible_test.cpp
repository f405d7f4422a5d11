// The accessible grid of a canvas as the Qt back end shows it: a table of cells with the grid's
// texts, and a press action on each cell that arrives as a click at the cell's centre from the
// event loop, never inside a handler that runs. Menu items named by their captions, with their
// command keys as key bindings; the About window a dialog whose OK has the keyboard.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "app/fenster2.h"
#include "model/fenster1.h"
#include "qt/qt_fixture.h"
#include "toolkit/accessible.h"
#include "toolkit/events.h"
#include "toolkit/qt/accessible_menu.h"
#include "toolkit/runtime.h"

namespace {

class AccessibleCanvasTest : public QtTest {
 protected:
  // A grid of 2 rows and 3 columns of 20-pixel cells on the probe's canvas.
  QAccessibleInterface* table(ProbeWindow& w) {
    AccessibleGrid grid;
    grid.name = "Raster";
    grid.rows = 2;
    grid.columns = 3;
    grid.cellRect = [](int row, int column) { return AccessibleRect{(column - 1) * 20, (row - 1) * 20, 20, 20}; };
    grid.describe = [](AccessibleGridState& s) {
      for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 3; ++c) s.cells.push_back({"Z" + std::to_string(r) + "S" + std::to_string(c), "leer"});
    };
    grid.selected = [] { return GridCell{2, 1}; };
    canvasAccessibleGridSetter(w.control("Canvas1"), std::move(grid));
    toolkit::runAsHandler([] {});  // at a handler's end the keyboard cursor follows the selection
    return QAccessible::queryAccessibleInterface(widgetOf(w, "Canvas1"));
  }
};

TEST_F(AccessibleCanvasTest, TheCanvasIsATableOfTheGridsCells) {
  ProbeWindow& w = probe();
  QAccessibleInterface* t = table(w);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->role(), QAccessible::Table);
  EXPECT_EQ(t->text(QAccessible::Name), "Raster");
  ASSERT_EQ(t->childCount(), 6);
  // No table interface: a screen reader would ask it for a cell's place, which the cell's name
  // says, and read whole rows.
  EXPECT_EQ(t->tableInterface(), nullptr);
  QAccessibleInterface* cell = t->child(5);  // row 2, column 3
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->text(QAccessible::Name), "Z2S3");
  EXPECT_EQ(cell->text(QAccessible::Description), "leer");
  EXPECT_EQ(cell->role(), QAccessible::Cell);
  EXPECT_EQ(cell->tableCellInterface(), nullptr);
  EXPECT_EQ(t->indexOfChild(cell), 5);
  EXPECT_EQ(cell->parent(), t);
  EXPECT_EQ(cell->rect(), QRect(widgetOf(w, "Canvas1")->mapToGlobal(QPoint(40, 20)), QSize(20, 20)));
  EXPECT_EQ(t->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
  // The selected cell is selected; the keyboard cursor's cell is focused while the canvas has
  // the keyboard focus, and the canvas's help tag is no description of the table.
  QAccessibleInterface* selected = t->child(3);  // row 2, column 1
  widgetOf(w, "Canvas1")->setToolTip("Hilfe");
  EXPECT_EQ(t->text(QAccessible::Description), "");
  widgetOf(w, "Canvas1")->clearFocus();
  EXPECT_EQ(t->focusChild(), nullptr);
  EXPECT_TRUE(selected->state().selected);
  EXPECT_FALSE(cell->state().selected);
  widgetOf(w, "Canvas1")->activateWindow();
  widgetOf(w, "Canvas1")->setFocus();
  settle();
  ASSERT_TRUE(widgetOf(w, "Canvas1")->hasFocus());
  EXPECT_EQ(t->focusChild(), selected);
  EXPECT_TRUE(selected->state().focused);
  EXPECT_FALSE(cell->state().focused);
  EXPECT_FALSE(t->state().focused);
  // The top-level widget is announced as a window, named by its title.
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(peerOf(w).widget());
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), "Probe");
}

TEST_F(AccessibleCanvasTest, PressIsAClickAtTheCellsCentreFromTheEventLoop) {
  ProbeWindow& w = probe();
  QAccessibleActionInterface* press = table(w)->child(5)->actionInterface();
  ASSERT_NE(press, nullptr);
  ASSERT_EQ(press->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
  press->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(w.clicks.empty());  // not at once, inside the bus's request
  settle();
  ASSERT_EQ(w.clicks.size(), 1u);
  EXPECT_EQ(w.clicks[0], std::make_pair(50, 30));

  // Pressed while a handler runs, the cell's click arrives at a yield and is dropped, as a click
  // of the mouse would be.
  w.onAction = [&] {
    press->doAction(QAccessibleActionInterface::pressAction());
    settle();
  };
  toolkit::dispatchAction(*w.control("Button1"));
  settle();
  EXPECT_EQ(w.clicks.size(), 1u);
}

TEST_F(AccessibleCanvasTest, AControlsAccessibleNameReachesItsWidget) {
  ProbeWindow& w = probe();
  controlAccessibleNameSetter(w.control("Log"), "Zugprotokoll");
  EXPECT_EQ(widgetOf(w, "Log")->accessibleName(), "Zugprotokoll");
}

// An item as a screen reader reads it: its name, its key binding, whether it is disabled; "-"
// for a separator.
std::string heard(QAccessibleInterface* item) {
  if (item->role() == QAccessible::Separator) return "-";
  QString text = item->text(QAccessible::Name);
  QAccessibleActionInterface* action = item->actionInterface();
  if (action != nullptr && !action->actionNames().isEmpty()) {
    const QStringList keys = action->keyBindingsForAction(action->actionNames().front());
    if (!keys.isEmpty()) text += " [" + keys.join(", ") + "]";
  }
  if (item->state().disabled) text += " (aus)";
  return text.toStdString();
}

TEST(SpokenCaption, DropsTheKeyTheMnemonicMarkersAndThePadding) {
  const std::pair<QString, QString> cases[] = {
      {"Drucken               \tStrg+P", "Drucken"},
      {"&Widerrufen\tStrg+Z", "Widerrufen"},
      {"Seite einrichten ", "Seite einrichten"},
      {"Laden && Speichern", "Laden & Speichern"},  // "&&" shows one "&"
      {"Ende&", "Ende"},
      {"  \tStrg+Q", ""},
  };
  for (const auto& [text, spoken] : cases)
    EXPECT_EQ(accessible_menu::spokenCaption(text), spoken) << text.toStdString();
}

TEST_F(QtTest, MenuItemsAreNamedByTheirCaptionsWithTheirKeysAsKeyBindings) {
  Fenster1& main = Fenster1::instance();
  settle();
  QMenuBar* bar = peerOf(main).menuBar();
  QAccessibleInterface* barIface = QAccessible::queryAccessibleInterface(bar);
  ASSERT_EQ(barIface->childCount(), 3);
  const std::vector<std::string> expected[] = {
      {"Neues Spiel [;;Strg+N]", "-", "Laden [;;Strg+O]", "Speichern [;;Strg+S]", "-", "Lösen [;;Strg+R]", "-",
       "Seite einrichten", "Drucken [;;Strg+P]", "-", "Beenden [;;Strg+Q]"},
      {"Widerrufen [;;Strg+Z] (aus)", "-", "Ausschneiden [;;Strg+X]", "Kopieren [;;Strg+C]", "Einfügen [;;Strg+V]",
       "Löschen", "-", "Alles auf Anfang (aus)"},
      {"Über BrovaneSudoku"},
  };
  const QString headings[] = {"Ablage", "Bearbeiten", "Hilfe"};
  for (int m = 0; m < 3; ++m) {
    // The heading in the bar and the menu it opens are both named by the heading's caption;
    // the bar, the heading and its menu lead to each other as Qt's own menus expect.
    QAccessibleInterface* heading = barIface->child(m);
    EXPECT_EQ(heading->object(), bar->actions()[m]);
    EXPECT_EQ(heading->role(), QAccessible::MenuItem);
    EXPECT_EQ(heading->text(QAccessible::Name), headings[m]);
    EXPECT_EQ(heading->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::showMenuAction()});
    EXPECT_EQ(barIface->indexOfChild(heading), m);
    QAccessibleInterface* menu = heading->child(0);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->role(), QAccessible::PopupMenu);
    EXPECT_EQ(menu->text(QAccessible::Name), headings[m]);
    EXPECT_EQ(menu->parent(), heading);

    std::vector<std::string> items;
    for (int i = 0; i < menu->childCount(); ++i) {
      QAccessibleInterface* item = menu->child(i);
      EXPECT_EQ(item->parent(), menu);
      EXPECT_EQ(menu->indexOfChild(item), i);
      items.push_back(heard(item));
    }
    EXPECT_EQ(items, expected[m]) << headings[m].toStdString();
  }
  // The captions shown keep their padding and keys.
  EXPECT_EQ(bar->actions()[0]->menu()->actions()[8]->text(), "Drucken               \tStrg+P");
}

TEST_F(QtTest, AMenuItemsPressChoosesItAndItsStateFollowsTheMenu) {
  ProbeWindow& w = probe();
  w.allowNew = false;
  QMenuBar* bar = peerOf(w).menuBar();
  QMenu* file = bar->actions()[0]->menu();
  QMenu* edit = bar->actions()[1]->menu();
  QAccessibleInterface* undo = QAccessible::queryAccessibleInterface(edit)->child(0);
  QAccessibleInterface* newItem = QAccessible::queryAccessibleInterface(file)->child(0);
  ASSERT_EQ(undo->text(QAccessible::Name), "Undo");
  ASSERT_EQ(newItem->text(QAccessible::Name), "New");
  EXPECT_EQ(newItem->text(QAccessible::Accelerator), "Strg+N");

  // The menu's active item is the focused one, at the place the menu shows it.
  edit->popup(QPoint(0, 0));
  settle();
  EXPECT_FALSE(undo->state().focused);
  edit->setActiveAction(edit->actions()[0]);
  EXPECT_TRUE(undo->state().focused);
  EXPECT_FALSE(undo->state().invisible);
  EXPECT_EQ(undo->rect(), edit->actionGeometry(edit->actions()[0]).translated(edit->mapToGlobal(QPoint(0, 0))));
  edit->hide();
  settle();

  // Press chooses an enabled item through the game's handler; a disabled one does nothing.
  ASSERT_TRUE(newItem->state().disabled);
  newItem->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  undo->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  settle();
  EXPECT_EQ(w.chosen, std::vector<std::string>{"Undo"});
}

TEST_F(QtTest, TheAboutWindowIsADialogWhoseOkHasTheKeyboardUntilItGoes) {
  Fenster1& main = Fenster1::instance();
  settle();
  QWidget* mainWidget = peerOf(main).widget();
  EXPECT_EQ(QAccessible::queryAccessibleInterface(mainWidget)->role(), QAccessible::Window);
  // It goes with its OK, or with Esc.
  for (const bool byOk : {true, false}) {
    RuntimeShowWindow(&Fenster2::instance());
    settle();
    Fenster2& about = Fenster2::instance();
    QWidget* top = peerOf(about).widget();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(top)->role(), QAccessible::Dialog);
    QWidget* ok = widgetOf(about, "BevelButton1");
    EXPECT_EQ(top->focusWidget(), ok);
    ASSERT_EQ(QApplication::activeWindow(), top);
    EXPECT_EQ(QApplication::focusWidget(), ok);
    if (byOk) {
      toolkit::dispatchAction(*about.control("BevelButton1"));
    } else {
      QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
      QApplication::sendEvent(ok, &esc);
    }
    settle();
    EXPECT_EQ(QApplication::activeWindow(), mainWidget) << (byOk ? "OK" : "Esc");
  }
}

}  // namespace

namespace {

// The keys that press the game's buttons: each button's key is its press action's binding and
// stands in its tooltip. (What a screen reader says is checked with Orca: e2e.orca.)
TEST_F(QtTest, TheButtonsKeysAreTheirKeyBindingsAndInTheirTooltips) {
  Fenster1& main = Fenster1::instance();
  settle();
  for (const auto& [name, key] : {std::pair{"BevelButton5", "5"}, {"BevelButton10", "T"}, {"BevelButton14", "S"}}) {
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(widgetOf(main, name));
    ASSERT_NE(button, nullptr) << name;
    EXPECT_EQ(button->role(), QAccessible::Button) << name;
    QAccessibleActionInterface* action = button->actionInterface();
    ASSERT_NE(action, nullptr) << name;
    EXPECT_EQ(action->keyBindingsForAction(QAccessibleActionInterface::pressAction()), QStringList{key}) << name;
    EXPECT_EQ(widgetOf(main, name)->toolTip(), QStringLiteral("Taste ") + key) << name;
  }
}

}  // namespace
