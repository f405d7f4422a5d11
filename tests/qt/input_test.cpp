// Keys and menus of the Qt back end: the key codes the window gets, command keys and menus that
// run the enabling rule before acting, and the menu tree as shown.
#include <QAction>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <tuple>

#include "app/fenster2.h"
#include "model/fenster1.h"
#include "qt/qt_fixture.h"
#include "toolkit/events.h"
#include "toolkit/key_codes.h"
#include "toolkit/qt/keys.h"

namespace {

// A key of the window's key event.
std::string keyOf(char code) { return std::string(1, code); }

TEST(KeyTranslation, QtKeysBecomeTheWindowsKeyCodes) {
  struct Case {
    int key;
    Qt::KeyboardModifiers mods;
    QString text;
    std::string want;  // empty: the key means nothing to the window
  };
  const Case cases[] = {
      {Qt::Key_Escape, Qt::NoModifier, "\x1b", keyOf(key_code::kEscape)},
      {Qt::Key_Left, Qt::NoModifier, "", keyOf(key_code::kLeft)},
      {Qt::Key_Right, Qt::NoModifier, "", keyOf(key_code::kRight)},
      {Qt::Key_Up, Qt::KeypadModifier, "", keyOf(key_code::kUp)},
      {Qt::Key_Down, Qt::NoModifier, "", keyOf(key_code::kDown)},
      {Qt::Key_Tab, Qt::NoModifier, "\t", keyOf(key_code::kTab)},
      {Qt::Key_Backspace, Qt::NoModifier, "\b", keyOf(key_code::kBackspace)},
      {Qt::Key_Delete, Qt::NoModifier, "\x7f", keyOf(key_code::kBackspace)},
      {Qt::Key_5, Qt::NoModifier, "5", "5"},
      {Qt::Key_5, Qt::KeypadModifier, "5", "5"},
      {Qt::Key_A, Qt::ShiftModifier, "A", "A"},
      {Qt::Key_Adiaeresis, Qt::NoModifier, "ä", "ä"},
      {Qt::Key_Return, Qt::NoModifier, "\r", "\r"},
      {Qt::Key_Enter, Qt::KeypadModifier, "\r", "\r"},
      {Qt::Key_Backtab, Qt::ShiftModifier, "\x19", ""},
      {Qt::Key_F1, Qt::NoModifier, "", ""},
      {Qt::Key_Shift, Qt::ShiftModifier, "", ""},
  };
  for (const Case& c : cases) {
    const KeyMeaning m = translateKey(c.key, c.mods, c.text);
    if (c.want.empty()) {
      EXPECT_EQ(m.kind, KeyMeaning::Kind::None) << c.key;
    } else {
      EXPECT_EQ(m.kind, KeyMeaning::Kind::Key) << c.key;
      EXPECT_EQ(m.key, c.want) << c.key;
    }
  }
  const KeyMeaning ctrlQ = translateKey(Qt::Key_Q, Qt::ControlModifier, "\x11");
  EXPECT_EQ(ctrlQ.kind, KeyMeaning::Kind::Command);
  EXPECT_EQ(ctrlQ.letter, 'Q');
  EXPECT_EQ(translateKey(Qt::Key_5, Qt::ControlModifier, "5").kind, KeyMeaning::Kind::None);
}

void press(QWidget* target, int key, Qt::KeyboardModifiers mods, const QString& text) {
  QKeyEvent event(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(target, &event);
}

// Keys reach the window's key event from whichever control has the focus; Tab (where the game
// does not use it), Ctrl+Tab and Shift+Tab move the focus among the controls that can be seen, and
// Return presses the focused button.
TEST_F(QtTest, KeysReachTheWindowFromTheFocusedControlAndTabMovesTheFocus) {
  ProbeWindow& w = probe();
  QWidget* top = peerOf(w).widget();
  QApplication::setActiveWindow(top);
  settle();
  const auto focus = [&] {
    for (const char* name : {"Canvas1", "Button1", "Log", "Line"})
      if (widgetOf(w, name)->hasFocus()) return std::string(name);
    return std::string("none");
  };
  EXPECT_EQ(focus(), "Canvas1");  // the board has the keys when the window opens
  const auto key = [&](int k, Qt::KeyboardModifiers mods, const QString& text) {
    press(QApplication::focusWidget(), k, mods, text);
    settle();
    return focus();
  };
  EXPECT_EQ(key(Qt::Key_Tab, Qt::NoModifier, "\t"), "Button1");
  EXPECT_EQ(key(Qt::Key_7, Qt::NoModifier, "7"), "Button1");
  EXPECT_EQ(key(Qt::Key_Tab, Qt::ControlModifier, "\t"), "Log");
  EXPECT_EQ(key(Qt::Key_Tab, Qt::NoModifier, "\t"), "Canvas1");  // the line beyond the window is passed
  EXPECT_EQ(key(Qt::Key_Backtab, Qt::ShiftModifier, "\x19"), "Log");
  EXPECT_EQ(key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "\x19"), "Button1");
  EXPECT_EQ(w.actions, 0);
  EXPECT_EQ(key(Qt::Key_Return, Qt::NoModifier, "\r"), "Button1");
  EXPECT_EQ(w.actions, 1);
  EXPECT_EQ(key(Qt::Key_Escape, Qt::NoModifier, "\x1b"), "Button1");
  EXPECT_EQ(w.keys, (std::vector<std::string>{"7", keyOf(key_code::kEscape)}));
  // A focused button that is disabled gives the focus to the board.
  controlEnabledSetter(w.control("Button1"), false);
  settle();
  EXPECT_EQ(focus(), "Canvas1");
}

// Shift+Tab, which the game never gets as a key, keeps the rule of Tab on the board: both stay
// there while the game uses Tab (in entry mode), and both move the focus in play.
TEST_F(QtTest, ShiftTabOnTheBoardKeepsTheRuleOfTab) {
  Fenster1& main = Fenster1::instance();
  QWidget* top = peerOf(main).widget();
  QApplication::setActiveWindow(top);
  settle();
  QWidget* board = widgetOf(main, "Canvas1");
  for (const bool entry : {true, false}) {
    if (!entry) {
      board->setFocus();
      press(board, Qt::Key_Escape, Qt::NoModifier, "\x1b");  // ends the entry
      settle();
      ASSERT_FALSE(main.edit_mode);
    }
    for (const auto& [k, mods, text] :
         {std::tuple{Qt::Key_Tab, Qt::KeyboardModifiers(), QString("\t")},
          std::tuple{Qt::Key_Backtab, Qt::KeyboardModifiers(Qt::ShiftModifier), QString("\x19")}}) {
      SCOPED_TRACE(std::string(entry ? "entry, " : "play, ") + (k == Qt::Key_Tab ? "Tab" : "Shift+Tab"));
      board->setFocus();
      settle();
      ASSERT_TRUE(board->hasFocus());
      press(board, k, mods, text);
      settle();
      EXPECT_EQ(board->hasFocus(), entry);
    }
  }
}

TEST_F(QtTest, CommandKeyActsOnlyWhenTheEnablingRuleRunFirstAllowsIt) {
  ProbeWindow& w = probe();
  QWidget* top = peerOf(w).widget();
  // "New" starts disabled; the rule, run before the key acts, enables it.
  ASSERT_FALSE(RuntimeMenuItemLookup(bar_.get(), "New")->enabled);
  const int before = w.enablingRuns;
  press(top, Qt::Key_N, Qt::ControlModifier, "\x0e");
  EXPECT_GT(w.enablingRuns, before);
  EXPECT_EQ(w.chosen, std::vector<std::string>{"New"});

  w.allowNew = false;
  press(top, Qt::Key_N, Qt::ControlModifier, "\x0e");
  EXPECT_EQ(w.chosen.size(), 1u);
  // No QAction carries a shortcut Qt would trigger behind the rule's back.
  for (QAction* a : peerOf(w).menuBar()->findChildren<QAction*>()) EXPECT_TRUE(a->shortcut().isEmpty());

  press(top, Qt::Key_Q, Qt::ControlModifier, "\x11");
  EXPECT_TRUE(toolkit::quitRequested());
}

TEST_F(QtTest, MenuTreeIsShownWithCaptionsSeparatorsKeysAndEnabledStates) {
  ProbeWindow& w = probe();
  QMenuBar* bar = peerOf(w).menuBar();
  const QList<QAction*> menus = bar->actions();
  ASSERT_EQ(menus.size(), 2);
  EXPECT_EQ(menus[0]->text(), "&File");
  EXPECT_EQ(menus[1]->text(), "&Edit");
  QMenu* file = menus[0]->menu();
  const QList<QAction*> items = file->actions();
  ASSERT_EQ(items.size(), 3);
  EXPECT_EQ(items[0]->text(), "New  \tStrg+N");  // the caption exact, trailing blanks kept; the key in German
  EXPECT_TRUE(items[1]->isSeparator());
  EXPECT_EQ(items[2]->text(), "Quit\tStrg+Q");

  // Built before any rule ran, "New" shows its own state; opening the menu runs the rule first.
  EXPECT_FALSE(items[0]->isEnabled());
  w.allowNew = true;
  const int before = w.enablingRuns;
  file->popup(QPoint(0, 0));
  settle();
  EXPECT_GT(w.enablingRuns, before);
  EXPECT_TRUE(items[0]->isEnabled());
  file->hide();

  // A state changed by the game shows at once.
  RuntimeMenuItemEnabledSetter(RuntimeMenuItemLookup(bar_.get(), "Undo"), false);
  EXPECT_FALSE(menus[1]->menu()->actions()[0]->isEnabled());

  // Choosing an item runs its handler once the menu has closed.
  items[0]->trigger();
  EXPECT_TRUE(w.chosen.empty());
  settle();
  EXPECT_EQ(w.chosen, std::vector<std::string>{"New"});
}

TEST_F(QtTest, MenuOpenedDuringALongHandlerRunsNoRuleAndTakesNoCommand) {
  ProbeWindow& w = probe();
  QMenu* file = peerOf(w).menuBar()->actions()[0]->menu();
  const QList<QAction*> items = file->actions();
  enableMenuItems();  // "New" enabled by the rule
  ASSERT_TRUE(items[0]->isEnabled());
  int rulesDuring = -1;
  bool newShown = true, quitShown = false, opened = false;
  w.onAction = [&] {
    const int before = w.enablingRuns;
    QTimer::singleShot(20, [&] { file->popup(QPoint(0, 0)); });
    QTimer::singleShot(60, [&] {
      opened = file->isVisible();
      newShown = items[0]->isEnabled();
      quitShown = items[2]->isEnabled();
      items[0]->trigger();
    });
    QElapsedTimer busy;
    busy.start();
    while (busy.elapsed() < 150) RuntimeBackgroundTask();  // a long search
    rulesDuring = w.enablingRuns - before;
  };
  qobject_cast<QPushButton*>(widgetOf(w, "Button1"))->click();
  settle();
  EXPECT_TRUE(opened);
  EXPECT_EQ(rulesDuring, 0) << "the enabling rule ran from the yield point";
  EXPECT_FALSE(newShown) << "a command that would not be taken was shown enabled";
  EXPECT_TRUE(quitShown);
  EXPECT_TRUE(w.chosen.empty());
  // Once the handler is over the menu shows the states of the last computation again.
  EXPECT_TRUE(items[0]->isEnabled());
  file->hide();
}

// The entries of a menu as shown, "-" for a separator.
QStringList shownEntries(QMenu* menu) {
  QStringList entries;
  for (QAction* a : menu->actions()) entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
  return entries;
}

TEST_F(QtTest, GameMenusEndAblageWithBeendenAndShowTheAboutCommandInHilfe) {
  Fenster1& main = Fenster1::instance();
  settle();
  QMenuBar* bar = peerOf(main).menuBar();
  QStringList menus;
  for (QAction* a : bar->actions()) menus << a->text();
  EXPECT_EQ(menus, QStringList({"&Ablage", "&Bearbeiten", "&Hilfe"}));
  QMenu* ablage = bar->actions()[0]->menu();
  EXPECT_EQ(shownEntries(ablage), QStringList({"Neues Spiel          \tStrg+N", "-", "Laden\tStrg+O",
                                               "Speichern   \tStrg+S", "-", "Lösen\tStrg+R", "-", "Seite einrichten ",
                                               "Drucken               \tStrg+P", "-", "Beenden\tStrg+Q"}));
  EXPECT_EQ(shownEntries(bar->actions()[1]->menu()),
            QStringList({"&Widerrufen\tStrg+Z", "-", "&Ausschneiden\tStrg+X", "&Kopieren\tStrg+C", "&Einfügen\tStrg+V",
                         "Löschen", "-", "Alles auf Anfang "}));
  QMenu* hilfe = bar->actions()[2]->menu();
  ASSERT_EQ(shownEntries(hilfe), QStringList({"Über BrovaneSudoku"}));
  // The game's tree is as it built it: "Beenden" and the About command still open "&Ablage".
  EXPECT_EQ(main.menuBar->children[0]->children[0]->name, "AblageBeenden");
  EXPECT_EQ(main.menuBar->children[0]->children[1]->name, "AblageberBSudoku");

  // Opening "&Hilfe" runs the enabling rule like any menu, and its entry runs the About command.
  main.AblageberBSudoku()->enabled = false;
  hilfe->popup(QPoint(0, 0));
  settle();
  EXPECT_TRUE(hilfe->actions()[0]->isEnabled());
  hilfe->actions()[0]->trigger();
  hilfe->hide();
  settle();
  ASSERT_NE(RuntimeGetImplicitWindow("Fenster2"), nullptr);
  EXPECT_TRUE(peerOf(Fenster2::instance()).widget()->isVisible());
  // "Beenden" quits.
  ablage->actions().last()->trigger();
  settle();
  EXPECT_TRUE(toolkit::quitRequested());
}

TEST_F(QtTest, AMenuClosedWithEscGivesTheKeysBackToTheWindow) {
  ProbeWindow& w = probe();
  QWidget* top = peerOf(w).widget();
  QMenuBar* bar = peerOf(w).menuBar();
  QApplication::setActiveWindow(top);
  settle();
  // "&File" opened by a click on the menu bar, closed with Esc.
  const QPoint at = bar->actionGeometry(bar->actions()[0]).center();
  QMouseEvent down(QEvent::MouseButtonPress, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(bar, &down);
  QMouseEvent up(QEvent::MouseButtonRelease, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(bar, &up);
  settle();
  QWidget* menu = QApplication::activePopupWidget();
  ASSERT_NE(menu, nullptr) << "the click opened no menu";
  press(menu, Qt::Key_Escape, Qt::NoModifier, "\x1b");
  settle();
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_FALSE(bar->hasFocus()) << "the menu bar kept the keys";

  // Down and Return go where the keys go: to the window, and no menu opens or acts.
  for (const auto& [key, text] : {std::pair{Qt::Key_Down, QString()}, std::pair{Qt::Key_Return, QString("\r")}}) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    press(focus, key, Qt::NoModifier, text);
    settle();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  }
  EXPECT_EQ(w.keys, (std::vector<std::string>{keyOf(key_code::kDown), "\r"}));
  EXPECT_TRUE(w.chosen.empty());

  // F10 opens the first menu from the keyboard.
  press(QApplication::focusWidget(), Qt::Key_F10, Qt::NoModifier, QString());
  settle();
  EXPECT_EQ(QApplication::activePopupWidget(), bar->actions()[0]->menu());
  EXPECT_FALSE(toolkit::quitRequested());
}

void mouse(QWidget* target, QEvent::Type type, QPoint at) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

TEST_F(QtTest, MoveLogTextIsSelectedWithTheMouseAndKopierenCopiesItWhileKeysStayWithTheBoard) {
  Fenster1& main = Fenster1::instance();
  settle();
  QWidget* top = peerOf(main).widget();
  QApplication::setActiveWindow(top);
  editTextSetter(main.control("EditField1"), "Zug 1: Zeile 2 Spalte 3\rZug 2: Zeile 5 Spalte 1\r");
  auto* log = qobject_cast<QPlainTextEdit*>(widgetOf(main, "EditField1"));
  ASSERT_NE(log, nullptr);
  QGuiApplication::clipboard()->setText("vorher");
  const std::string grid = main.org[1] + main.feld[1];

  // Without a selection "Kopieren" (Strg+C) copies nothing.
  press(top, Qt::Key_C, Qt::ControlModifier, "\x03");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "vorher");

  // A triple click selects the second line, and the log does not take the keys.
  QTextCursor second(log->document()->findBlockByNumber(1));
  const QPoint at = log->cursorRect(second).center() + QPoint(20, 0);
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                            QEvent::MouseButtonRelease, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    mouse(log->viewport(), type, at);
  }
  EXPECT_EQ(log->textCursor().selectedText().trimmed(), "Zug 2: Zeile 5 Spalte 1");
  EXPECT_NE(QApplication::focusWidget(), log);
  EXPECT_NE(QApplication::focusWidget(), log->viewport());

  press(top, Qt::Key_C, Qt::ControlModifier, "\x03");
  EXPECT_EQ(QGuiApplication::clipboard()->text().trimmed(), "Zug 2: Zeile 5 Spalte 1");
  // From the menu too.
  QGuiApplication::clipboard()->setText("vorher");
  for (QAction* a : peerOf(main).menuBar()->actions()[1]->menu()->actions()) {
    if (a->text().startsWith("&Kopieren")) a->trigger();
  }
  settle();
  EXPECT_EQ(QGuiApplication::clipboard()->text().trimmed(), "Zug 2: Zeile 5 Spalte 1");
  EXPECT_EQ(main.org[1] + main.feld[1], grid) << "copying changed the game";

  // Strg+A selects the whole log, as its context menu says; Strg+C copies it.
  press(top, Qt::Key_A, Qt::ControlModifier, "\x01");
  press(top, Qt::Key_C, Qt::ControlModifier, "\x03");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Zug 1: Zeile 2 Spalte 3\nZug 2: Zeile 5 Spalte 1\n");
  EXPECT_EQ(main.org[1] + main.feld[1], grid) << "selecting changed the game";

  // A digit typed now is a given on the board.
  ASSERT_TRUE(main.edit_mode);
  press(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : top, Qt::Key_5, Qt::NoModifier, "5");
  EXPECT_EQ(main.org[1], "0500000000");
}

}  // namespace
