// Puzzles from other programs: every plain-text form loads as its committed grid whatever its
// line ends, blanks and comments; a collection asks which puzzle; a grid that breaks the rule
// or fits no form is refused and changes nothing; a dropped file loads as a chosen one.
#include <string>
#include <vector>

#include "file_fixture.h"
#include "support/grids.h"
#include "toolkit/events.h"

namespace {

// A puzzle whose givens force no cell, so that the committed grid after a load is the grid read.
const std::vector<std::string> kGrid = {"1.......2", ".........", "....3....", ".........", ".4.....5.",
                                        ".........", "...6.....", ".....9...", "7.......8"};
// kGrid as game-file rows: a leading 0 that is not a cell, then nine cells with 0 for empty, so
// "1.......2" becomes "0100000002". These rows are compared with org[1..9].
const std::vector<std::string> kRows = {"0100000002", "0000000000", "0000030000", "0000000000", "0040000050",
                                        "0000000000", "0000600000", "0000009000", "0700000008"};
// A second puzzle of a collection.
const std::vector<std::string> kOther = {"0000000000", "0090000000", "0000000000", "0000800000", "0000000000",
                                         "0000000300", "0000000000", "0500000000", "0000000001"};

// Works on a copy and replaces every '.' with the given character, so the same puzzle can be
// written in each empty-cell style.
std::vector<std::string> withEmpty(std::vector<std::string> rows, char empty) {
  for (auto& r : rows) {
    for (char& c : r) {
      if (c == '.') c = empty;
    }
  }
  return rows;
}
// Puts `between` after every row but the last and `end` after the last; {"a", "b"} with "\n" and
// "" gives "a\nb".
std::string joined(const std::vector<std::string>& rows, const std::string& between, const std::string& end = "") {
  std::string s;
  for (std::size_t i = 0; i < rows.size(); ++i) s += rows[i] + (i + 1 < rows.size() ? between : end);
  return s;
}
std::string line(char empty = '.') { return joined(withEmpty(kGrid, empty), ""); }
// Drops the leading non-cell character of each game-file row, which turns nine rows into one
// 81-cell line with 0 for empty cells.
std::string lineOf(const std::vector<std::string>& rows) {
  std::string s;
  for (const auto& r : rows) s += r.substr(1);
  return s;
}
// The forum style: blanks between the cells, a border all round.
std::vector<std::string> bordered(const std::vector<std::string>& rows) {
  const std::string border = "+-------+-------+-------+";
  std::vector<std::string> out{border};
  for (std::size_t r = 0; r < 9; ++r) {
    std::string l = "|";
    // Each cell is preceded by a blank, and " |" closes every third cell, so a row reads "| 1 . .
    // | . . . | . . 2 |" and is as long as the border.
    for (std::size_t c = 0; c < 9; ++c) l += std::string(" ") + rows[r][c] + (c % 3 == 2 ? " |" : "");
    out.push_back(l);
    if (r % 3 == 2) out.push_back(border);
  }
  return out;
}
// Overwrites one character of a copy; with(line(), 4, '1') puts a second 1 into row 1, column 5.
std::string with(std::string s, std::size_t at, char c) {
  s[at] = c;
  return s;
}

const std::string kBom = "\xEF\xBB\xBF";

class PuzzleFormsTest : public FileTest {
 protected:
  std::string write(const std::string& name, const std::string& contents) {
    const std::string f = path(name);
    writeFile(f, contents);
    return f;
  }
  void expectCommitted(const std::vector<std::string>& rows) {
    // Google Test evaluates the streamed message only when the check fails, so front() is reached
    // only when messages is not empty.
    EXPECT_TRUE(backend().messages.empty()) << backend().messages.front().text;
    // Row 0 of org is skipped; rows 1 to 9 are the grid.
    EXPECT_EQ(StringArray(win().org.begin() + 1, win().org.begin() + 10), rows);
    EXPECT_EQ(win().feld, win().org);
    EXPECT_FALSE(win().edit_mode);
    EXPECT_TRUE(enabled("BevelButton14"));
    EXPECT_EQ(win().Undo_Counter, 1);
  }
  // The one message of a refused load, which must name the file and the reason.
  void expectRefused(const std::string& name, const std::string& reason) {
    ASSERT_EQ(backend().messages.size(), 1u);
    const std::string& text = backend().messages[0].text;
    // rfind from position 0 is a prefix test: the message must begin with this text.
    EXPECT_EQ(text.rfind("Die Datei „" + name + "“ kann nicht geladen werden: ", 0), 0u) << text;
    EXPECT_NE(text.find(reason), std::string::npos) << text;
    EXPECT_NE(text.find("Das Spiel bleibt unverändert."), std::string::npos) << text;
  }
};

TEST_F(PuzzleFormsTest, EveryFormLoadsAsItsCommittedGrid) {
  const struct {
    const char* name;
    std::string contents;
  } cases[] = {
      {"81 cells, dots, LF", line() + "\n"},
      {"81 cells, zeros, no line end", line('0')},
      {"81 cells, dashes, blanks around, CR LF", "  " + line('-') + " \t\r\n"},
      {"81 cells, stars, CR", line('*') + "\r"},
      {"81 cells, underscores", line('_') + "\n\n"},
      {"81 cells, x", line('x') + "\n"},
      {"81 cells after a byte-order mark", kBom + line() + "\r\n"},
      {"81 cells, then blanks and a comment", line() + "  # schwer\n"},
      {"81 cells, then a tab and a rating", line('0') + "\t3.7\r\n"},
      {"81 cells with bars between the boxes", test_grids::framed(kGrid, "", "|", "")},
      {"grid with comments, CR LF", "#A Jemand\r\n#D schwer\r\n" + joined(kGrid, "\r\n", "\r\n")},
      {"grid with trailing blanks, LF, no last line end", joined(kGrid, "  \n")},
      {"grid of zeros, CR", joined(withEmpty(kGrid, '0'), "\r", "\r")},
      {"framed grid of dashes, LF", test_grids::framed(kGrid, "\n", "|", "-----------")},
      {"framed grid with crosses, CR LF", test_grids::framed(kGrid, "\r\n")},
      {"framed grid whose empty cells are dashes", test_grids::framed(withEmpty(kGrid, '-'), "\n")},
      {"grid with a border and blanks between the cells", joined(bordered(kGrid), "\n", "\n")},
      {"game file after a byte-order mark", kBom + joined(kRows, "\r", "\r")},
  };
  startGame();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    load(write("puzzle.txt", c.contents));
    expectCommitted(kRows);
    backend().messages.clear();
    // A fresh game and empty message list before each case keep one form's result from masking the
    // next.
    startGame();
  }
}

TEST_F(PuzzleFormsTest, ACollectionAsksWhichPuzzleAndLoadsThatOne) {
  const std::string file = write(
      "sammlung.sdm", "# drei Rätsel\r\n" + line() + "\r\n" + lineOf(kOther) + "\r\n" + with(line(), 4, '1') + "\r\n");
  startGame();
  const State before = state();

  // Answering the number question with nothing cancels it: no message is shown and the game stays
  // as it was.
  backend().numberAnswers.push_back(std::nullopt);
  load(file);
  ASSERT_EQ(backend().numberQuestions.size(), 1u) << (backend().messages.empty() ? "" : backend().messages[0].text);
  EXPECT_EQ(backend().numberQuestions[0].text,
            "Die Datei „sammlung.sdm“ enthält 3 Rätsel. Welches soll geladen werden (1 bis 3)?");
  EXPECT_EQ(backend().numberQuestions[0].minimum, 1);
  EXPECT_EQ(backend().numberQuestions[0].maximum, 3);
  EXPECT_TRUE(backend().messages.empty()) << "Abbrechen says nothing";
  expectUnchanged(before);

  backend().numberAnswers.push_back(3);
  load(file);
  // The refusal names the chosen puzzle's number before the rule it breaks.
  expectRefused("sammlung.sdm", "in Rätsel 3 steht die Ziffer 1 zweimal in Zeile 1 (Spalte 1 und 5)");
  expectUnchanged(before);
  backend().messages.clear();

  backend().numberAnswers.push_back(2);
  load(file);
  expectCommitted(kOther);
}

TEST_F(PuzzleFormsTest, EachLineOfACollectionIsReadByItsOwnShape) {
  // Bars in one puzzle's line, an empty puzzle written with dashes, a comment with a bar: three
  // puzzles, none dropped.
  const std::string file = write("gemischt.sdm", test_grids::framed(kGrid, "", "|", "") + "\n" + std::string(81, '-') +
                                                     "\n" + lineOf(kOther) + "\tQuelle: a|b\n");
  startGame();
  // Choosing out of order shows that each line is read on its own. The questions are cleared each
  // round so that every load must ask exactly once.
  for (const int number : {2, 3, 1}) {
    SCOPED_TRACE(number);
    backend().numberAnswers.push_back(number);
    load(file);
    ASSERT_EQ(backend().numberQuestions.size(), 1u);
    EXPECT_EQ(backend().numberQuestions[0].maximum, 3);
    backend().numberQuestions.clear();
    expectCommitted(number == 1 ? kRows : number == 2 ? std::vector<std::string>(9, "0000000000") : kOther);
  }
}

TEST_F(PuzzleFormsTest, FilesOfNoFormAndGridsThatBreakTheRuleAreRefusedAndChangeNothing) {
  std::vector<std::string> tenCells = kGrid, columnTwice = kGrid, boxTwice = kGrid;
  tenCells[2] += ".";
  columnTwice[3][8] = '2';
  boxTwice[5][2] = '4';
  // Game-file text with CR line ends: one file has nine rows each holding eight 1s, the other has
  // 5s in columns 1 and 5 of row 1 and eight empty rows.
  std::string ones, fives = "0500050000\r";
  for (int r = 0; r < 9; ++r) ones += "0111111111\r";
  for (int r = 1; r < 9; ++r) fives += "0000000000\r";
  const struct {
    const char* name;
    std::string contents;
    std::string reason;
  } cases[] = {
      {"80 cells", line().substr(1) + "\n",
       "Zeile 1 hat 80 Felder; gelesen werden Spieldateien, Rätsel als eine Zeile aus 81 Feldern"},
      {"82 cells", line() + "3\n", "Zeile 1 hat 82 Felder;"},
      {"81 cells running on into a comment", line() + "#3.7\n", "Zeile 1 enthält an Stelle 82 das Zeichen „#“"},
      {"a frame line in a collection", line() + "\n---------+---------\n" + line() + "\n",
       "Zeile 2 enthält an Stelle 10 das Zeichen „+“"},
      {"a frame line before a collection", "-----------\n" + line() + "\n",
       "Zeile 1 ist eine Trennlinie, doch die Datei ist eine Sammlung aus Zeilen zu 81 Feldern"},
      {"short puzzle in a collection", line() + "\n" + line().substr(0, 79) + "\n" + line() + "\n",
       "Zeile 2 hat 79 Felder statt 81"},
      {"a letter", with(line(), 4, 'a'), "Zeile 1 enthält an Stelle 5 das Zeichen „a“; gelesen werden"},
      {"an umlaut after blanks", "  " + line().substr(0, 10) + "ü" + line().substr(11),
       "Zeile 1 enthält an Stelle 13 das Zeichen „ü“"},
      {"two kinds of empty cells", with(line(), 2, '0'),
       "Zeile 1 enthält an Stelle 3 das Zeichen „0“, ein leeres Feld ist in dieser Zeile sonst „.“"},
      {"grid of eight rows", joined({kGrid.begin(), kGrid.end() - 1}, "\n", "\n"),
       "das Gitter hat nur 8 Zeilen statt 9"},
      {"grid row of ten cells", "# Kommentar\n" + joined(tenCells, "\n"), "Zeile 4 hat 10 Felder statt 9"},
      {"a line after the grid", joined(kGrid, "\n", "\n") + ".........\n",
       "Zeile 10 gehört zu keinem Rätsel: das Gitter ab Zeile 1 hat schon 9 Zeilen"},
      {"comments only", "# nichts\n\n   \n", "die Datei enthält kein Rätsel; gelesen werden"},
      {"a byte-order mark only", kBom, "die Datei ist leer"},
      {"picture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
       "Zeile 1 enthält an Stelle 1 ein Steuer- oder Sonderzeichen (Byte 0x89)"},
      {"digit twice in a row", with(line(), 4, '1'), "es steht die Ziffer 1 zweimal in Zeile 1 (Spalte 1 und 5)"},
      {"digit twice in a column", joined(columnTwice, "\r\n"),
       "es steht die Ziffer 2 zweimal in Spalte 9 (Zeile 1 und 4)"},
      {"digit twice in a box", test_grids::framed(boxTwice, "\n"),
       "es steht die Ziffer 4 zweimal in Block 4 (Zeile 5 Spalte 2 und Zeile 6 Spalte 3)"},
      {"game file of nine rows of ones", ones, "es steht die Ziffer 1 zweimal in Zeile 1 (Spalte 1 und 2)"},
      {"game file with two 5s in its first row", fives, "es steht die Ziffer 5 zweimal in Zeile 1 (Spalte 1 und 5)"},
  };
  startGame();
  // The state is taken once, and every refused case must leave it exactly as it was.
  const State before = state();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    load(write("bad.txt", c.contents));
    expectRefused("bad.txt", c.reason);
    expectUnchanged(before);
    backend().messages.clear();
  }
}

TEST_F(PuzzleFormsTest, ATakenContradictionIsNoRepeatAndStillSavesAndLoads) {
  // Cell (1, 9) has no possible digit: its row lacks only 9, which its column already holds.
  std::vector<std::string> rows(9, "0000000000");
  // Columns 1 to 8 of row 1 hold 1 to 8, and row 2 holds 9 in column 9. No digit repeats, so the
  // load must be accepted even though one cell has no candidate.
  rows[0] = "0123456780";
  rows[1] = "0000000009";
  const std::string file = write("widerspruch.BSUD", joined(rows, "\r", "\r"));
  load(file);
  // Only refusals are ruled out here; other messages may appear.
  for (const auto& m : backend().messages) EXPECT_EQ(m.text.find("kann nicht geladen"), std::string::npos) << m.text;
  const StringArray loaded = win().org;
  EXPECT_EQ(loaded[1], rows[0]);
  // Saving and reloading must give back the same rows as the first load, contradiction included.
  save(path("wieder.BSUD"));
  backend().messages.clear();
  load(path("wieder.BSUD"));
  for (const auto& m : backend().messages) EXPECT_EQ(m.text.find("kann nicht geladen"), std::string::npos) << m.text;
  EXPECT_EQ(win().org, loaded);
}

TEST_F(PuzzleFormsTest, ADroppedFileLoadsAsAChosenOneButNeverWhileAHandlerRuns) {
  const std::string good = write("gut.sdk", joined(kGrid, "\n", "\n"));
  const std::string bad = write("schlecht.txt", "kein Rätsel\n");
  startGame();
  const State before = state();

  // The refusal of the first drop is a modal message; a second drop meanwhile is not taken.
  bool acceptedDuringMessage = true;
  // Runs while the refusal message is open. It records whether drops are accepted and tries to
  // drop the good file, and expectUnchanged below shows that this nested drop changed nothing.
  backend().duringMessage = [&] {
    acceptedDuringMessage = toolkit::dropAccepted();
    toolkit::dispatchDropObject(win(), good);
  };
  EXPECT_TRUE(toolkit::dropAccepted());
  toolkit::dispatchDropObject(win(), bad);
  EXPECT_FALSE(acceptedDuringMessage);
  expectRefused("schlecht.txt", "Zeile 1 enthält an Stelle 1 das Zeichen „k“");
  expectUnchanged(before);
  backend().duringMessage = nullptr;
  backend().messages.clear();

  // Once no message is open, the same drop is taken and loads like a chosen file.
  toolkit::dispatchDropObject(win(), good);
  expectCommitted(kRows);
}

}  // namespace
