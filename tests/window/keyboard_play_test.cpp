// A game played with the keyboard alone, as the back end delivers keys with the focus on a
// control: givens typed on the board, the buttons pressed with their keys, the board's cursor
// moved and a cell chosen in play, and what is said about each step. The window's own key event
// keeps its rules (tests/game/entry_test.cpp): the keys beyond it come from the focused control
// and the buttons' keys.
#include <string>
#include <vector>

#include "support/play.h"
#include "toolkit/accessible_host.h"
#include "toolkit/keyboard_host.h"

namespace {

using namespace play;

class KeyboardPlayTest : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    backend().accessibilityListening = true;
  }
  Canvas& board() { return *static_cast<Canvas*>(control("Canvas1")); }
  GridCell cursor() { return toolkit::keyboardCursor(board()); }
  // Keys typed with the focus on a control (the board unless said otherwise); each returns
  // whether the toolkit used it.
  bool on(Control* focused, const std::string& keys) {
    bool used = true;
    for (char c : keys) used = toolkit::dispatchKey(win(), std::string(1, c), focused) && used;
    return used;
  }
  bool onBoard(const std::string& keys) { return on(&board(), keys); }
  // What was said since the last call.
  std::vector<std::string> said() {
    std::vector<std::string> s;
    s.swap(backend().spoken);
    return s;
  }
};

TEST_F(KeyboardPlayTest, AWholeGameWithKeysAloneAndWhatIsSaid) {
  // Entry: the board's keys are the game's. The last given is typed, a wrong digit refused.
  std::vector<std::string> rows = kOpenPuzzle;
  rows[8] = "004010000";
  setGrid(rows);
  said();
  ASSERT_TRUE(onBoard(kUp + kLeft));  // row 9, column 9
  EXPECT_EQ(cursor(), (GridCell{9, 9}));
  ASSERT_TRUE(onBoard("4"));
  EXPECT_EQ(backend().beeps, 1);
  EXPECT_EQ(said(), std::vector<std::string>{"4 ist hier nicht möglich"});
  ASSERT_TRUE(onBoard("3"));
  EXPECT_EQ(win().feld[9], "0004010003");
  EXPECT_EQ(said(), std::vector<std::string>{});

  // "s" presses Start wherever the focus is.
  ASSERT_TRUE(on(control("EditField1"), "s"));
  EXPECT_FALSE(win().edit_mode);
  EXPECT_EQ(said(), std::vector<std::string>{"Start: 1 Feld gefüllt"});

  // Play: the arrows move the cursor, wrapping at the edges, not the selection; Space chooses
  // the cell under it as a click does.
  const int row = win().glob_z;
  ASSERT_TRUE(onBoard(kDown + kDown + kRight + kRight + kRight));  // row 2, column 3
  EXPECT_EQ(cursor(), (GridCell{2, 3}));
  EXPECT_EQ(win().glob_z, row);
  ASSERT_TRUE(onBoard(" "));
  EXPECT_EQ(win().glob_z, 2);
  EXPECT_EQ(win().glob_s, 3);
  EXPECT_EQ(said(), std::vector<std::string>{"Gewählt, möglich: 5 9"});

  // A digit key presses its button: a refused one beeps and is said to be refused.
  const int beeps = backend().beeps;
  ASSERT_TRUE(onBoard("1"));
  EXPECT_EQ(backend().beeps, beeps + 1);
  EXPECT_EQ(win().untested_trial(), 0);
  ASSERT_TRUE(onBoard("5"));
  EXPECT_EQ(win().untested_trial(), 5);
  ASSERT_TRUE(onBoard("tn"));
  ASSERT_TRUE(toolkit::commandKey(win(), 'Z'));
  ASSERT_TRUE(onBoard(" 9r"));
  EXPECT_EQ(win().untested_trial(), 0);
  EXPECT_EQ(said(), (std::vector<std::string>{
                        "1 ist hier nicht möglich",
                        "Test: 12 Felder gefüllt",
                        "Genommen: Zug Nr. 1: 5 auf Zeile 2, Spalte 3",
                        "Zug widerrufen: 13 Felder wieder leer",
                        "Gewählt, möglich: 5 9",
                        "Zurückgesetzt: 1 Feld wieder leer",
                    }));

  // A disabled button's key, in either case, is refused and said so; Space on a focused button
  // presses it.
  ASSERT_FALSE(enabled("BevelButton10"));
  ASSERT_TRUE(onBoard("T "));
  ASSERT_TRUE(on(control("BevelButton9"), " "));
  EXPECT_EQ(win().untested_trial(), 9);
  EXPECT_EQ(said(), (std::vector<std::string>{"Test ist jetzt nicht möglich", "Gewählt, möglich: 5 9"}));

  // The solver: said as it begins, and as the user stops it with Esc.
  backend().duringEvents = [this] { onBoard(kEscape); };
  ASSERT_TRUE(toolkit::commandKey(win(), 'R'));
  EXPECT_TRUE(backend().messages.empty() || backend().messages.back().text != "Gelöst ...");
  EXPECT_EQ(said(), (std::vector<std::string>{"Lösen läuft. Esc hält an.", "Lösen angehalten"}));
}

// Which keys the focused control keeps: Tab moves the focus from everywhere but the board in
// entry mode, and a text field keeps its caret keys where the game does not use them. The back
// end acts on a key not used.
TEST_F(KeyboardPlayTest, TheFocusedControlKeepsItsOwnKeys) {
  Control* log = control("EditField1");
  Control* start = control("BevelButton14");
  struct Case {
    bool entry;
    Control* focused;
    std::string key;
    bool used;
  };
  const Case cases[] = {
      {true, &board(), kTab, true}, {true, start, kTab, false},   {true, log, kTab, false},
      {true, log, kDown, true},     {true, log, "5", true},       {false, &board(), kTab, false},
      {false, log, kLeft, false},   {false, start, kRight, true}, {false, nullptr, kTab, true},
  };
  for (const Case& c : cases) {
    win().edit_mode = c.entry;
    SCOPED_TRACE(std::string(c.entry ? "entry, " : "play, ") + (c.focused ? c.focused->name : "none") + ", key " +
                 std::to_string(static_cast<int>(c.key[0])));
    EXPECT_EQ(toolkit::dispatchKey(win(), c.key, c.focused), c.used);
  }
}

// Escape in entry mode ends it, said once; a given typed on the board goes in from any control.
TEST_F(KeyboardPlayTest, EscapeEndsEntryAndIsSaid) {
  ASSERT_TRUE(on(control("BevelButton3"), "7"));
  EXPECT_EQ(win().feld[1], "0700000000");
  ASSERT_TRUE(onBoard(kEscape));
  EXPECT_FALSE(win().edit_mode);
  EXPECT_EQ(said(), std::vector<std::string>{"Eingabe beendet"});
}

}  // namespace
