// The menu tree, the item accessors and the enabling rule of the main window.
#include <algorithm>
#include <string>
#include <vector>

#include "support/fixture.h"
#include "toolkit/events.h"
#include "toolkit/menu_ops.h"
#include "window/menubar.h"

namespace {

class MenuTest : public GameTest {};

// Reports the two special subclasses by name and anything else as "MenuItem", which is all the
// expected table below distinguishes.
std::string classOf(const MenuItem& item) {
  if (dynamic_cast<const QuitMenuItem*>(&item)) return "QuitMenuItem";
  if (dynamic_cast<const AppleMenuItem*>(&item)) return "AppleMenuItem";
  return "MenuItem";
}

// One expected menu entry, with the same fields and order as a menu_table::Entry.
struct Row {
  std::string name, className, caption, key;
  bool enabled;
};

TEST_F(MenuTest, TreeHasExactlyTheItemsOfBothMenusInOrder) {
  // The expected Ablage list is written out here rather than read from menu_table, so any change
  // to that table's names, classes, captions, keys or enabled flags fails this test; the trailing
  // blanks of captions are spelt as counts, for example "Neues Spiel" plus ten blanks.
  const std::vector<Row> ablage{
      {"AblageBeenden", "QuitMenuItem", "Beenden", "Q", true},
      {"AblageberBSudoku", "AppleMenuItem", "Über BrovaneSudoku", "", true},
      {"", "AppleMenuItem", "-", "", true},
      {"AblageNeuesSpiel", "MenuItem", "Neues Spiel" + std::string(10, ' '), "N", true},
      {"", "MenuItem", "-", "", true},
      {"AblageLaden", "MenuItem", "Laden", "O", true},
      {"AblageSpeichern", "MenuItem", "Speichern" + std::string(3, ' '), "S", true},
      {"", "MenuItem", "-", "", true},
      {"AblageLsen", "MenuItem", "Lösen", "R", true},
      {"", "MenuItem", "-", "", true},
      {"AblageSeiteeinrichten", "MenuItem", "Seite einrichten ", "", true},
      {"AblageDrucken", "MenuItem", "Drucken" + std::string(15, ' '), "P", true},
  };
  const std::vector<Row> bearbeiten{
      {"BearbeitenWiderrufen", "MenuItem", "&Widerrufen", "Z", false},
      {"", "MenuItem", "-", "", true},
      {"BearbeitenAusschneiden", "MenuItem", "&Ausschneiden", "X", true},
      {"BearbeitenKopieren", "MenuItem", "&Kopieren", "C", true},
      {"BearbeitenEinfügen", "MenuItem", "&Einfügen", "V", true},
      {"BearbeitenLöschen", "MenuItem", "Löschen", "", true},
      {"", "MenuItem", "-", "", true},
      {"BearbeitenAllesaufAnfang", "MenuItem", "Alles auf Anfang ", "", true},
  };
  // A fresh tree, as its constructor builds it, before any enabling rule has run.
  Menüleiste1 bar;
  ASSERT_EQ(bar.children.size(), 2u);
  const std::vector<Row> menus{{"AblageMenu", "MenuItem", "&Ablage", "", true},
                               {"BearbeitenMenu", "MenuItem", "&Bearbeiten", "", true}};
  const std::vector<Row>* items[] = {&ablage, &bearbeiten};
  for (std::size_t m = 0; m < 2; ++m) {
    const MenuItem& menu = *bar.children[m];
    EXPECT_EQ(menu.name, menus[m].name);
    EXPECT_EQ(menu.caption, menus[m].caption);
    EXPECT_EQ(classOf(menu), "MenuItem");
    EXPECT_TRUE(menu.key.empty());
    EXPECT_EQ(menu.parent, &bar);
    // The sizes are compared before the walk, so every index used below is in range for both
    // lists.
    ASSERT_EQ(menu.children.size(), items[m]->size()) << menu.name;
    for (std::size_t i = 0; i < menu.children.size(); ++i) {
      const MenuItem& item = *menu.children[i];
      const Row& want = (*items[m])[i];
      // Each failure names its menu and the item's position counted from 1.
      SCOPED_TRACE(menu.name + " item " + std::to_string(i + 1));
      EXPECT_EQ(item.name, want.name);
      EXPECT_EQ(classOf(item), want.className);
      EXPECT_EQ(item.caption, want.caption);
      EXPECT_EQ(item.key, want.key);
      EXPECT_EQ(item.enabled, want.enabled);
      // An entry is a separator exactly when it has no name.
      EXPECT_EQ(item.isSeparator(), want.name.empty());
      EXPECT_TRUE(item.children.empty());
    }
  }
}

TEST_F(MenuTest, OneMenuBarSharedByWindowAndRun) {
  // The window's bar and every call of instance() are the same object, so enabling an item through
  // the window is what the bar shows.
  EXPECT_EQ(win().menuBar, &Menüleiste1::instance());
  EXPECT_EQ(&Menüleiste1::instance(), &Menüleiste1::instance());
}

TEST_F(MenuTest, AccessorsFindTheirItemsAsTheirClass) {
  Fenster1& w = win();
  const std::vector<std::pair<MenuItem*, std::string>> items{
      {w.AblageMenu(), "AblageMenu"},
      {w.BearbeitenMenu(), "BearbeitenMenu"},
      {w.BearbeitenWiderrufen(), "BearbeitenWiderrufen"},
      {w.BearbeitenAusschneiden(), "BearbeitenAusschneiden"},
      {w.BearbeitenKopieren(), "BearbeitenKopieren"},
      {w.BearbeitenEinfügen(), "BearbeitenEinfügen"},
      {w.BearbeitenLöschen(), "BearbeitenLöschen"},
      {w.BearbeitenAllesaufAnfang(), "BearbeitenAllesaufAnfang"},
      {w.AblageBeenden(), "AblageBeenden"},
      {w.AblageberBSudoku(), "AblageberBSudoku"},
      {w.AblageNeuesSpiel(), "AblageNeuesSpiel"},
      {w.AblageLaden(), "AblageLaden"},
      {w.AblageSpeichern(), "AblageSpeichern"},
      {w.AblageLsen(), "AblageLsen"},
      {w.AblageSeiteeinrichten(), "AblageSeiteeinrichten"},
      {w.AblageDrucken(), "AblageDrucken"},
  };
  for (const auto& [item, name] : items) {
    ASSERT_NE(item, nullptr) << name;
    EXPECT_EQ(item->name, name);
  }
  // Without a menu bar every accessor yields nothing, and enabling through it is harmless.
  MenuBar* bar = w.menuBar;
  // With the bar taken away, each accessor must yield nullptr and the enabling method must run
  // without touching any item.
  WindowMenuBarSetter(&w, nullptr);
  EXPECT_EQ(w.AblageBeenden(), nullptr);
  EXPECT_EQ(w.BearbeitenWiderrufen(), nullptr);
  w.EnableMenuItems();
  // The shared bar is put back before the test ends.
  WindowMenuBarSetter(&w, bar);
}

TEST_F(MenuTest, EveryMenuHandlerBelongsToAnItemOfTheBar) {
  ASSERT_FALSE(win().menuHandlers.empty());
  // Every handler name registered on the window must resolve to an item of the bar, so no handler
  // waits on an item that cannot be chosen.
  for (const auto& [name, handler] : win().menuHandlers) {
    EXPECT_NE(RuntimeMenuItemLookup(win().menuBar, name), nullptr) << name;
  }
}

TEST_F(MenuTest, AnItemMissingFromTheBarStopsADebugBuildAndIsNothingInARelease) {
  // A bar that lost "Lösen": a debug build stops at the first look for it; a release build
  // finds nothing, which every menu operation ignores, and still finds the other items.
  Fenster1& w = win();
  Menüleiste1 bar;
  auto& ablage = bar.children[0]->children;
  // Only "Lösen" is removed from the local copy; the shared bar keeps all its items.
  ablage.erase(std::find_if(ablage.begin(), ablage.end(), [](const auto& item) { return item->name == "AblageLsen"; }));
  MenuBar* kept = w.menuBar;
  WindowMenuBarSetter(&w, &bar);
  // A debug build must die with a message containing "not on the menu bar"; a release build runs
  // the inner check instead and expects nullptr.
  EXPECT_DEBUG_DEATH(EXPECT_EQ(w.AblageLsen(), nullptr), "not on the menu bar");
  const MenuItem* laden = w.AblageLaden();
  // The window is pointed back at the shared bar before any ASSERT can return early, since the
  // local bar is destroyed at the end of the test.
  WindowMenuBarSetter(&w, kept);
  ASSERT_NE(laden, nullptr);
  // The item found belongs to the local bar's first menu, not to the shared one.
  EXPECT_EQ(laden->parent, bar.children[0].get());
}

TEST_F(MenuTest, EnablingRuleFollowsUndoCounterAndSolverFlag) {
  struct Case {
    int undo;
    bool solved;
    bool undoEnabled;
    bool restartEnabled;
  };
  // Undo is enabled from an undo counter of 2 up; restart is enabled when the solver has solved or
  // when undo is: counter 1 without a solution gives neither, counter 0 with one gives restart
  // alone.
  const Case cases[] = {
      {0, false, false, false}, {1, false, false, false}, {0, true, false, true},
      {1, true, false, true},   {2, false, true, true},   {7, true, true, true},
  };
  Fenster1& w = win();
  // At start (entry mode) neither undo nor restart is offered.
  EXPECT_FALSE(w.BearbeitenWiderrufen()->enabled);
  EXPECT_FALSE(w.BearbeitenAllesaufAnfang()->enabled);
  for (const Case& c : cases) {
    // The always-available commands come back whatever their state was.
    for (MenuItem* item : {w.AblageNeuesSpiel(), w.AblageLsen(), w.AblageSpeichern(), w.AblageLaden(),
                           static_cast<MenuItem*>(w.AblageberBSudoku())}) {
      // These are switched off first, so seeing them on afterwards proves the rule turns them back
      // on.
      RuntimeMenuItemEnabledSetter(item, false);
    }
    // Items outside the rule keep what they have.
    RuntimeMenuItemEnabledSetter(w.AblageDrucken(), false);
    w.Undo_Counter = c.undo;
    w.flag_bruteSolved = c.solved;
    enableMenuItems();
    SCOPED_TRACE("Undo_Counter " + std::to_string(c.undo) + (c.solved ? ", solved" : ""));
    EXPECT_EQ(w.BearbeitenWiderrufen()->enabled, c.undoEnabled);
    EXPECT_EQ(w.BearbeitenAllesaufAnfang()->enabled, c.restartEnabled);
    EXPECT_TRUE(w.AblageNeuesSpiel()->enabled);
    EXPECT_TRUE(w.AblageLsen()->enabled);
    EXPECT_TRUE(w.AblageSpeichern()->enabled);
    EXPECT_TRUE(w.AblageLaden()->enabled);
    EXPECT_TRUE(w.AblageberBSudoku()->enabled);
    // Printing was switched off above and stays off, so the rule does not touch it.
    EXPECT_FALSE(w.AblageDrucken()->enabled);
    EXPECT_TRUE(w.AblageBeenden()->enabled);
    EXPECT_TRUE(w.BearbeitenKopieren()->enabled);
  }
}

TEST_F(MenuTest, MenusOpenedDuringALongHandlerRunNoHandlerAndOfferOnlyQuitting) {
  Fenster1& w = win();
  w.Undo_Counter = 5;
  enableMenuItems();
  ASSERT_TRUE(w.BearbeitenWiderrufen()->enabled);
  int opened = 0;
  // This hook runs while the Lösen handler yields to events; the counter makes its checks run only
  // on the first call.
  backend().duringEvents = [&] {
    if (opened > 0) return;
    ++opened;
    // Were the enabling rule to run now, it would take undo away.
    w.Undo_Counter = 0;
    // Twelve entries match the Ablage list, and only the first entry, quitting, may be chosen
    // while the handler runs.
    std::vector<bool> busyAblage(12, false);
    busyAblage[0] = true;  // "Beenden"
    EXPECT_EQ(backend().openMenu(w, 0), busyAblage);
    EXPECT_EQ(backend().openMenu(w, 1), std::vector<bool>(8, false));
    EXPECT_TRUE(w.BearbeitenWiderrufen()->enabled) << "the enabling rule ran inside the handler";
    // Nothing chosen now is taken: a new game would ask its question, undo would change the board.
    toolkit::chooseMenuItem(w, *w.AblageNeuesSpiel());
    toolkit::chooseMenuItem(w, *w.BearbeitenWiderrufen());
    EXPECT_TRUE(toolkit::commandKey(w, 'N'));
    // The counter is restored to 5, so the check after the handler shows that nothing chosen
    // inside it changed the counter.
    w.Undo_Counter = 5;
  };
  toolkit::chooseMenuItem(w, *w.AblageLsen());
  backend().duringEvents = nullptr;
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(backend().unhandled.empty()) << backend().unhandled;
  // The only message is the solver's own one, so the new-game command chosen inside the hook asked
  // nothing.
  ASSERT_EQ(backend().messages.size(), 1u);
  EXPECT_EQ(backend().messages[0].text, "Gelöst ...");
  EXPECT_EQ(w.Undo_Counter, 5);
  // Once the handler is over the menus show the rule's states again.
  EXPECT_EQ(backend().openMenu(w, 0), std::vector<bool>(12, true));
  EXPECT_EQ(backend().openMenu(w, 1), std::vector<bool>(8, true));
}

TEST_F(MenuTest, EditingItemsChangeNothing) {
  Fenster1& w = win();
  setGrid({"530070000", "600195000", "098000060", "800060003", "400803001", "700020006", "060000280", "000419005",
           "000080079"});
  editTextSetter(control("EditField1"), "1: Zeile 1\r");
  // Copies the whole device buffer of the board canvas, so any drawn change shows up as a
  // difference.
  const auto pixels = [&] {
    return std::vector<std::uint32_t>(canvas().data(),
                                      canvas().data() + canvas().deviceWidth() * canvas().deviceHeight());
  };
  const auto before = pixels();
  const auto feld = w.feld;
  const auto org = w.org;
  for (MenuItem* item :
       {w.BearbeitenAusschneiden(), w.BearbeitenKopieren(), w.BearbeitenEinfügen(), w.BearbeitenLöschen()}) {
    toolkit::chooseMenuItem(w, *item);
  }
  // The command keys of cut, copy and paste are tried as well as the menu items.
  for (char key : {'X', 'C', 'V'}) EXPECT_TRUE(toolkit::commandKey(w, key));
  EXPECT_EQ(w.feld, feld);
  EXPECT_EQ(w.org, org);
  EXPECT_EQ(w.Undo_Counter, 0);
  EXPECT_TRUE(w.edit_mode);
  EXPECT_EQ(editTextGetter(control("EditField1")), "1: Zeile 1\r");
  EXPECT_EQ(backend().beeps, 0);
  EXPECT_TRUE(backend().messages.empty());
  EXPECT_FALSE(toolkit::quitRequested());
  // The canvas must be unchanged pixel for pixel.
  EXPECT_EQ(pixels(), before);
}

}  // namespace
