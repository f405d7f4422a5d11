// The accessible grid of a canvas as the Qt back end shows it: a table of cells with the grid's
// texts, and a press action on each cell that arrives as a click at the cell's centre from the
// event loop, never inside a handler that runs.
#include <QAccessible>
#include <QAccessibleInterface>

#include "qt/qt_fixture.h"
#include "toolkit/accessible.h"
#include "toolkit/events.h"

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
      s.focusRow = 2;
      s.focusColumn = 1;
    };
    canvasAccessibleGridSetter(w.control("Canvas1"), std::move(grid));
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
  QAccessibleTableInterface* ti = t->tableInterface();
  ASSERT_NE(ti, nullptr);
  EXPECT_EQ(ti->rowCount(), 2);
  EXPECT_EQ(ti->columnCount(), 3);
  QAccessibleInterface* cell = ti->cellAt(1, 2);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->text(QAccessible::Name), "Z2S3");
  EXPECT_EQ(cell->text(QAccessible::Description), "leer");
  EXPECT_EQ(cell->role(), QAccessible::Cell);
  EXPECT_EQ(t->indexOfChild(cell), 5);
  EXPECT_EQ(cell->parent(), t);
  EXPECT_EQ(cell->rect(), QRect(widgetOf(w, "Canvas1")->mapToGlobal(QPoint(40, 20)), QSize(20, 20)));
  // The focused cell is the table's selected and focused one.
  EXPECT_EQ(t->focusChild(), ti->cellAt(1, 0));
  EXPECT_TRUE(ti->cellAt(1, 0)->state().focused);
  EXPECT_FALSE(cell->state().focused);
  ASSERT_EQ(ti->selectedCells().size(), 1);
  // The top-level widget is announced as a window, named by its title.
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(peerOf(w).widget());
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), "Probe");
}

TEST_F(AccessibleCanvasTest, PressIsAClickAtTheCellsCentreFromTheEventLoop) {
  ProbeWindow& w = probe();
  QAccessibleActionInterface* press = table(w)->tableInterface()->cellAt(1, 2)->actionInterface();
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

}  // namespace
