// The puzzle reader on its own: what each form reads as, the whole German message of each
// malformation (including the files that go on past what was read, which only a file of more
// than 8 MiB brings to the loader), and where the repeated-digit check finds a digit twice.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "files/puzzle_reader.h"

namespace {

using puzzle_reader::Puzzles;

// A puzzle as one line of 81 cells and as the snapshot it reads as; a second one of a collection.
const std::string kLine =
    "1.......2"
    "........."
    "....3...."
    "........."
    ".4.....5."
    "........."
    "...6....."
    ".....9..."
    "7.......8";
// Each row of a snapshot is ten characters, a pad digit followed by the nine cells with every
// empty cell as '0', so "1.......2" becomes "0100000002" and a snapshot has 90 characters.
const std::string kSnapshot =
    "0100000002"
    "0000000000"
    "0000030000"
    "0000000000"
    "0040000050"
    "0000000000"
    "0000600000"
    "0000009000"
    "0700000008";
// Written with '0' as its empty cell where kLine uses '.', so the collection case mixes lines with
// different empty-cell characters.
const std::string kOtherLine =
    "000000000"
    "090000000"
    "000000000"
    "000800000"
    "000000000"
    "000000300"
    "000000000"
    "050000000"
    "000000001";
// Since the line already uses '0', each row is just its nine cells behind a '0' pad.
const std::string kOtherSnapshot =
    "0000000000"
    "0090000000"
    "0000000000"
    "0000800000"
    "0000000000"
    "0000000300"
    "0000000000"
    "0050000000"
    "0000000001";
// The first puzzle as a grid of nine lines.
const std::string kGrid =
    "1.......2\n.........\n....3....\n.........\n.4.....5.\n.........\n...6.....\n.....9...\n7.......8\n";
// The first puzzle as a game file whose first row has a digit in its pad.
const std::string kGameFile =
    "3100000002\r0000000000\r0000030000\r0000000000\r0040000050\r0000000000\r0000600000\r0000009000\r0700000008\r";

// Every game-file refusal below is expected as its specific reason with this text appended
// directly after it.
const std::string kGameFileRule = "; eine Spieldatei hat 9 Zeilen aus je 10 Ziffern";
// Appended to the plain-text refusals; the cases for two kinds of empty cells and for a line after
// a full grid are expected without it.
const std::string kFormsRule =
    "; gelesen werden Spieldateien, Rätsel als eine Zeile aus 81 Feldern (auch mehrere Zeilen, ein Rätsel je "
    "Zeile) und als Gitter aus 9 Zeilen zu 9 Feldern (auch mit „|“ und „-“ gerahmt)";

// Lets one EXPECT_EQ compare reasons for every case: a read that succeeds gives a text naming its
// puzzle count, which no expected reason equals and which shows up in the failure output.
std::string reasonOf(const std::variant<Puzzles, std::string>& read) {
  if (const auto* reason = std::get_if<std::string>(&read)) return *reason;
  return "(read as " + std::to_string(std::get<Puzzles>(read).size()) + " puzzles)";
}

// The game file keeps row 1's pad digit 3, so its expected snapshot is kSnapshot with the first
// character replaced by '3'; lines after the nine rows are not read, whether the bytes are cut or
// not.
TEST(PuzzleReaderTest, EachFormReadsAsItsPuzzles) {
  const struct {
    const char* name;
    // In the collection case the comment and blank lines are skipped, 81 dashes read as a puzzle
    // of 90 zeros, and after the 81st cell the tab ends the line, so "Quelle: a|b" is not taken as
    // cells.
    std::string bytes;
    // True when the bytes stand for only the first part of a longer file.
    bool cut;
    Puzzles puzzles;
  } cases[] = {
      {"game file, its rows as written, what follows not looked at",
       kGameFile + "Notiz: schwer\r",
       false,
       {"3" + kSnapshot.substr(1)}},
      {"game file going on past what was read", kGameFile + "Notiz", true, {"3" + kSnapshot.substr(1)}},
      {"one line of 81 cells with a rating", kLine + " 3.7\n", false, {kSnapshot}},
      {"collection: comment, blank line, a line of 81 dashes as the empty puzzle",
       "# drei Rätsel\r\n" + kLine + "\r\n\r\n" + std::string(81, '-') + "\r\n" + kOtherLine + "\tQuelle: a|b\r\n",
       false,
       {kSnapshot, std::string(90, '0'), kOtherSnapshot}},
      {"grid after comments", "#A Jemand\n#D schwer\n" + kGrid, false, {kSnapshot}},
      {"framed grid",
       "1..|...|..2\n...|...|...\n...|.3.|...\n---+---+---\n...|...|...\n.4.|...|.5.\n...|...|...\n"
       "---+---+---\n...|6..|...\n...|..9|...\n7..|...|..8\n",
       false,
       {kSnapshot}},
      {"grid with a border and blanks between the cells",
       "+-------+-------+-------+\n"
       "| 1 . . | . . . | . . 2 |\n| . . . | . . . | . . . |\n| . . . | . 3 . | . . . |\n"
       "+-------+-------+-------+\n"
       "| . . . | . . . | . . . |\n| . 4 . | . . . | . 5 . |\n| . . . | . . . | . . . |\n"
       "+-------+-------+-------+\n"
       "| . . . | 6 . . | . . . |\n| . . . | . . 9 | . . . |\n| 7 . . | . . . | . . 8 |\n"
       "+-------+-------+-------+\n",
       false,
       {kSnapshot}},
  };
  for (const auto& c : cases) {
    // The trace names the failing case, since all cases share one loop.
    SCOPED_TRACE(c.name);
    const auto read = puzzle_reader::readPuzzles(c.bytes, c.cut);
    // ASSERT rather than EXPECT because std::get on a refusal would throw; a refused case
    // therefore ends the whole test at that point.
    ASSERT_TRUE(std::holds_alternative<Puzzles>(read)) << reasonOf(read);
    EXPECT_EQ(std::get<Puzzles>(read), c.puzzles);
  }
}

TEST(PuzzleReaderTest, EachMalformationIsRefusedWithItsReason) {
  // Each game-file row is ten digits plus '\r', so substr(0, 11) is one row, substr(0, 88) eight
  // rows, and g.substr(22) starts at row 3.
  const std::string g = kGameFile;  // a game file's rows are 11 bytes apart
  // The picture header is built with an explicit length of 16 because it holds NUL bytes that
  // would end a plain string literal early.
  const struct {
    // For the cut row, substr(0, 44) is four whole rows and "0040" begins row 5 with no end;
    // 8388608 in its reason is 8 × 1024 × 1024.
    const char* name;
    std::string bytes;
    // The line of 81 cells marked cut is refused as larger than 8 MiB, while a cut game file with
    // nine complete rows reads in the test above.
    bool cut;
    // Positions count characters from 1: the 'ä' of "01ä" is at 3 though UTF-8 gives it two bytes,
    // while \xC3 followed by '(' forms no valid sequence and is named by its byte.
    std::string reason;
  } cases[] = {
      // Any form.
      {"nothing", "", false, "die Datei ist leer"},
      {"a byte-order mark only", "\xEF\xBB\xBF", false, "die Datei ist leer"},
      // The game file.
      {"one row", g.substr(0, 11), false, "die Datei hat nur 1 Zeile" + kGameFileRule},
      {"eight rows", g.substr(0, 88), false, "die Datei hat nur 8 Zeilen" + kGameFileRule},
      {"an empty line", g.substr(0, 11) + "\r" + g.substr(11), false, "Zeile 2 ist leer" + kGameFileRule},
      {"a letter", g.substr(0, 11) + "00000x0000\r" + g.substr(22), false,
       "Zeile 2 enthält an Stelle 6 das Zeichen „x“, erlaubt sind nur die Ziffern 0 bis 9" + kGameFileRule},
      {"an umlaut", g.substr(0, 11) + "01ä0000000\r" + g.substr(22), false,
       "Zeile 2 enthält an Stelle 3 das Zeichen „ä“, erlaubt sind nur die Ziffern 0 bis 9" + kGameFileRule},
      {"a byte that begins no whole character", g.substr(0, 11) + "01\xC3(000000\r" + g.substr(22), false,
       "Zeile 2 enthält an Stelle 3 ein Steuer- oder Sonderzeichen (Byte 0xC3), erlaubt sind nur die Ziffern 0 bis 9" +
           kGameFileRule},
      {"a row of nine digits", g.substr(0, 22) + "000003000\r" + g.substr(33), false,
       "Zeile 3 hat 9 statt 10 Ziffern" + kGameFileRule},
      {"a row running past what was read", g.substr(0, 44) + "0040", true,
       "Zeile 5 reicht über die ersten 8388608 Bytes der Datei hinaus" + kGameFileRule},
      // The plain-text forms.
      {"more than was read", kLine + "\n", true, "die Datei ist größer als 8 MiB und keine Spieldatei" + kFormsRule},
      {"comments only", "# nichts\n\n   \n", false, "die Datei enthält kein Rätsel" + kFormsRule},
      {"one cell", "5\n", false, "Zeile 1 hat 1 Feld" + kFormsRule},
      {"80 cells", kLine.substr(1) + "\n", false, "Zeile 1 hat 80 Felder" + kFormsRule},
      {"a short line in a collection", kLine + "\n" + kLine.substr(2) + "\n", false,
       "Zeile 2 hat 79 Felder statt 81" + kFormsRule},
      {"81 cells running on into a comment", kLine + "#3.7\n", false,
       "Zeile 1 enthält an Stelle 82 das Zeichen „#“" + kFormsRule},
      {"a letter among the cells", "1...a" + kLine.substr(5), false,
       "Zeile 1 enthält an Stelle 5 das Zeichen „a“" + kFormsRule},
      {"two kinds of empty cells", "1.0" + kLine.substr(3), false,
       "Zeile 1 enthält an Stelle 3 das Zeichen „0“, ein leeres Feld ist in dieser Zeile sonst „.“"},
      {"a picture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), false,
       "Zeile 1 enthält an Stelle 1 ein Steuer- oder Sonderzeichen (Byte 0x89)" + kFormsRule},
      {"a frame line before a collection", "-----------\n" + kLine + "\n", false,
       "Zeile 1 ist eine Trennlinie, doch die Datei ist eine Sammlung aus Zeilen zu 81 Feldern" + kFormsRule},
      {"a frame line in a collection", kLine + "\n---------+---------\n" + kLine + "\n", false,
       "Zeile 2 enthält an Stelle 10 das Zeichen „+“" + kFormsRule},
      {"a grid of eight lines", kGrid.substr(0, 80), false, "das Gitter hat nur 8 Zeilen statt 9" + kFormsRule},
      {"a grid of one line", "1.......2\n", false, "das Gitter hat nur 1 Zeile statt 9" + kFormsRule},
      {"a grid line of ten cells", kGrid.substr(0, 30) + "..........\n" + kGrid.substr(40), false,
       "Zeile 4 hat 10 Felder statt 9" + kFormsRule},
      {"a line after the grid", "# Gitter\n" + kGrid + ".........\n", false,
       "Zeile 11 gehört zu keinem Rätsel: das Gitter ab Zeile 2 hat schon 9 Zeilen"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(reasonOf(puzzle_reader::readPuzzles(c.bytes, c.cut)), c.reason);
  }
}

// The snapshot with `digit` written into the cell of row r, column c.
std::string with(std::string snapshot, int r, int c, char digit) {
  // The pad of row r sits at 10 * (r - 1), so column c is c characters after it: row 4, column 9
  // is index 39.
  snapshot.replace(static_cast<std::size_t>(10 * (r - 1) + c), 1, 1, digit);
  return snapshot;
}

// repeatedDigit looks only for a digit standing twice: the contradiction grid, whose cell (1, 9)
// can take no digit, still gives no repeat.
TEST(PuzzleReaderTest, ARepeatedDigitIsNamedWithWhereItStands) {
  // Row 1 holds 1 to 8; the 9 below it in column 9 leaves cell (1, 9) without a digit.
  const std::string contradiction =
      "0123456780"
      "0000000009" +
      std::string(70, '0');
  // The cases with two repeats show the order of the search: a row repeat is named before a column
  // repeat, and a column repeat before a box repeat.
  const struct {
    const char* name;
    std::string snapshot;
    // Empty for a single puzzle; otherwise its text, such as "Rätsel 3", is put in front of the
    // reason as "in Rätsel 3".
    std::string puzzle;
    // Nothing when no digit stands twice in any row, column or box.
    std::optional<std::string> repeat;
  } cases[] = {
      {"every digit once", kSnapshot, "", std::nullopt},
      {"an empty cell without a possible digit", contradiction, "", std::nullopt},
      {"in a row", with(kSnapshot, 1, 5, '1'), "", "es steht die Ziffer 1 zweimal in Zeile 1 (Spalte 1 und 5)"},
      {"in a column", with(kSnapshot, 4, 9, '2'), "", "es steht die Ziffer 2 zweimal in Spalte 9 (Zeile 1 und 4)"},
      {"in a box", with(kSnapshot, 6, 3, '4'), "",
       "es steht die Ziffer 4 zweimal in Block 4 (Zeile 5 Spalte 2 und Zeile 6 Spalte 3)"},
      {"rows before columns", with(with(kSnapshot, 4, 9, '2'), 9, 5, '7'), "",
       "es steht die Ziffer 7 zweimal in Zeile 9 (Spalte 1 und 5)"},
      {"columns before boxes", with(with(kSnapshot, 6, 3, '4'), 4, 9, '2'), "",
       "es steht die Ziffer 2 zweimal in Spalte 9 (Zeile 1 und 4)"},
      {"in a puzzle of a collection", with(kSnapshot, 1, 5, '1'), "Rätsel 3",
       "in Rätsel 3 steht die Ziffer 1 zweimal in Zeile 1 (Spalte 1 und 5)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(puzzle_reader::repeatedDigit(c.snapshot, c.puzzle), c.repeat);
  }
}

}  // namespace
