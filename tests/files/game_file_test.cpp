// Saving and loading games: the 99-byte file, the dialogs, play after a load, and every file
// that must be refused or must fail without losing anything.
#include <signal.h>
#include <sys/resource.h>

#include <functional>
#include <vector>

#include "file_fixture.h"
#include "support/grids.h"
#include "toolkit/events.h"
#include "toolkit/files.h"

namespace {

// Nine row strings with a few givens that force nothing: loading them changes nothing.
const std::vector<std::string> kSparse = {"0120000000", "0000000000", "0000030000", "0000000000", "0000000000",
                                          "0000000000", "0000000000", "0000000900", "0000000000"};

// Appends `end` after every row, the last included: nine rows of ten characters joined with "\r"
// give 99 bytes, the size of a saved game.
std::string joined(const std::vector<std::string>& rows, const std::string& end) {
  std::string s;
  for (const auto& r : rows) s += r + end;
  return s;
}

// Rows 1 to 9 of org, each followed by a carriage return, with index 0 left out: the exact bytes a
// save is expected to write.
std::string orgRows(Fenster1& w) {
  std::string s;
  for (int r = 1; r <= 9; ++r) s += w.org[static_cast<std::size_t>(r)] + "\r";
  return s;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class GameFileTest : public FileTest {};

TEST_F(GameFileTest, SaveWritesTheCommittedGridAs99BytesReplacingTheOldFile) {
  startGame();
  // A tested trial is on the board: it is not saved.
  win().Canvas1_MouseDown(2 * 30 + 15, 15);
  // The point (75, 15) falls in row 1, column 3 at 30 pixels a cell; the two buttons then leave a
  // 4 there, which feld shows as "0124" because character 0 of each row string is no cell.
  toolkit::dispatchAction(*control("BevelButton4"));
  toolkit::dispatchAction(*control("BevelButton10"));
  ASSERT_EQ(win().feld[1].substr(0, 4), "0124");
  const std::string file = path("Bsudoku.BSUD");
  // The old file is longer than 99 bytes, so a save that did not shorten it would leave bytes
  // behind.
  writeFile(file, std::string(500, 'x'));
  ::chmod(file.c_str(), 0640);

  save(file);

  EXPECT_TRUE(backend().messages.empty());
  const std::string bytes = readFile(file);
  EXPECT_EQ(bytes.size(), 99u);
  EXPECT_EQ(bytes, orgRows(win()));
  EXPECT_EQ(bytes.substr(0, 11), "0120000000\r");
  EXPECT_EQ(bytes.find('\n'), std::string::npos);
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u) << "the replaced file keeps its permissions";
  EXPECT_EQ(entries(), 1u) << "no temporary file is left";
}

// The save must write through the link into its target and leave link.BSUD a symbolic link.
TEST_F(GameFileTest, SaveThroughALinkReplacesTheFileItPointsTo) {
  const std::string target = path("spiel.BSUD");
  const std::string link = path("link.BSUD");
  writeFile(target, "alt");
  ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
  save(link);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(readFile(target), orgRows(win()));
}

TEST_F(GameFileTest, SaveThroughADanglingLinkWritesTheFileItNamesAndKeepsTheLink) {
  // A relative link to a file yet to be made, behind a second link.
  std::filesystem::create_directory(path("ziel"));
  // Relative targets are read from the links' own folder: vorne.BSUD leads to zeiger.BSUD, which
  // leads to ziel/neu.BSUD, not yet there; both links must keep their text.
  ASSERT_EQ(::symlink("ziel/neu.BSUD", path("zeiger.BSUD").c_str()), 0);
  ASSERT_EQ(::symlink("zeiger.BSUD", path("vorne.BSUD").c_str()), 0);
  startGame();
  save(path("vorne.BSUD"));
  EXPECT_TRUE(backend().messages.empty());
  EXPECT_EQ(std::filesystem::read_symlink(path("vorne.BSUD")), "zeiger.BSUD");
  EXPECT_EQ(std::filesystem::read_symlink(path("zeiger.BSUD")), "ziel/neu.BSUD");
  EXPECT_EQ(readFile(path("ziel/neu.BSUD")), orgRows(win()));
}

TEST_F(GameFileTest, SaveOverAnotherUsersFileKeepsItsOwnerGroupAndMode) {
  // Only root may chown to uid 65534 and write over that user's file.
  if (::geteuid() != 0) GTEST_SKIP() << "only root may save over another user's file and keep its owner";
  const std::string file = path("fremd.BSUD");
  writeFile(file, "alt");
  ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
  ASSERT_EQ(::chmod(file.c_str(), 0604), 0);
  startGame();
  save(file);
  EXPECT_TRUE(backend().messages.empty());
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 65534u);
  EXPECT_EQ(st.st_gid, 65534u);
  EXPECT_EQ(st.st_mode & 07777, 0604u);
  EXPECT_EQ(readFile(file), orgRows(win()));
}

TEST_F(GameFileTest, AVeryLongNameIsShortenedInTheMiddleOfTheMessage) {
  const std::string name = "Anfang-" + std::string(10000, 'x') + "-Ende.BSUD";
  // The shown name keeps 60 characters: the 29 of "Anfang-" and 22 x at the front, the ellipsis,
  // and the 30 of 20 x and "-Ende.BSUD" at the end.
  const std::string shown = "Anfang-" + std::string(22, 'x') + "…" + std::string(20, 'x') + "-Ende.BSUD";
  startGame();
  load(path(name));
  // Both the load and the save are refused, in that order, which the message indices below follow.
  save(path(name));
  ASSERT_EQ(backend().messages.size(), 2u);
  EXPECT_EQ(backend().messages[0].text,
            "Die Datei „" + shown + "“ kann nicht geladen werden: der Name ist zu lang. Das Spiel bleibt unverändert.");
  EXPECT_EQ(backend().messages[1].text, "Das Spiel kann nicht als „" + shown +
                                            "“ gespeichert werden: der Name ist zu lang. Eine vorhandene Datei dieses "
                                            "Namens bleibt unverändert.");
  // Characters, not bytes, are counted: a name of umlauts is cut between them.
  EXPECT_EQ(FolderItem{std::string(200, 'a') + std::string(100, 'o') + "ä" + std::string(50, 'u')}.shownName(5),
            "aa…uu");
  // The folder "/tmp/" is no part of the shown name; with room for six, the three umlauts at the
  // end stay whole, each one character though two bytes in UTF-8.
  EXPECT_EQ(FolderItem{"/tmp/" + std::string(30, 'a') + std::string(3, 'o') + "äöü"}.shownName(6), "aa…äöü");
  EXPECT_EQ(FolderItem{"/tmp/kurz.BSUD"}.shownName(), "kurz.BSUD");
}

TEST_F(GameFileTest, SavedGameLoadsBackAndPlayStartsAtOnce) {
  startGame();
  const std::string file = path("Bsudoku.BSUD");
  save(file);
  const StringArray saved = win().org;

  win().Open();  // a new, empty puzzle in entry mode
  load(file);

  EXPECT_TRUE(backend().messages.empty());
  EXPECT_EQ(win().org, saved);
  EXPECT_EQ(win().feld, saved);
  EXPECT_FALSE(win().edit_mode);
  EXPECT_TRUE(enabled("BevelButton14"));
  // Undo_Counter is 1 and Undo_Memory[0] holds org's nine row strings run together: the loaded
  // grid is the one undo entry.
  EXPECT_EQ(win().Undo_Counter, 1);
  std::string start;
  for (int r = 1; r <= 9; ++r) start += saved[static_cast<std::size_t>(r)];
  EXPECT_EQ(win().Undo_Memory[0], start);
  EXPECT_EQ(editTextGetter(control("EditField1")), "1. Zug\r") << "the old log lines stay";
}

// A trial in progress, shown or tested, ends with the game it was tried in, whichever way the
// next puzzle comes in: nothing of it reaches the new grid, its log or the file saved next.
TEST_F(GameFileTest, ALoadEndsATrialInProgress) {
  // The second puzzle has a 1 in row 1, column 1: the old trial of 1 in column 2 would repeat it.
  const std::string first = path("linie.txt");
  // 81 dots and a line end are a puzzle in text form that loads as an empty grid; the second
  // puzzle's "1.9.2" becomes "0109020000" in org[1].
  writeFile(first, std::string(81, '.') + "\n");
  const std::string second = path("zweites.txt");
  writeFile(second, "1.9.2" + std::string(76, '.') + "\n");
  enum class Way { Laden, Drop };
  for (const Way way : {Way::Laden, Way::Drop}) {
    for (const bool tested : {false, true}) {
      SCOPED_TRACE(std::string(way == Way::Laden ? "Laden" : "drop") + (tested ? ", tested trial" : ", trial shown"));
      load(first);
      win().Canvas1_MouseDown(30 + 15, 15);  // row 1, column 2
      toolkit::dispatchAction(*control("BevelButton1"));
      if (tested) toolkit::dispatchAction(*control("BevelButton10"));
      // BevelButton12 enabled shows the trial is in progress before the next puzzle comes in.
      ASSERT_TRUE(enabled("BevelButton12"));

      if (way == Way::Laden) {
        load(second);
      } else {
        toolkit::dispatchDropObject(win(), second);
      }
      EXPECT_EQ(win().org[1], "0109020000");
      EXPECT_EQ(win().feld, win().org);
      EXPECT_EQ(win().glob_z, 0);
      EXPECT_EQ(win().glob_s, 0);
      for (int b = 1; b <= 12; ++b) {  // digits, Test, Nehmen and Reset; Start stays enabled
        EXPECT_FALSE(enabled("BevelButton" + std::to_string(b))) << "BevelButton" << b;
      }
      // What a user may still press changes nothing, and the saved game is the loaded puzzle.
      toolkit::dispatchAction(*control("BevelButton10"));
      toolkit::dispatchAction(*control("BevelButton11"));
      EXPECT_EQ(win().org[1], "0109020000");
      EXPECT_EQ(win().feld, win().org);
      EXPECT_EQ(editTextGetter(control("EditField1")), "");
      const std::string saved = path("gespeichert.BSUD");
      save(saved);
      EXPECT_EQ(readFile(saved), orgRows(win()));
      // gtest builds the streamed text only when the check fails, so front() is read only when a
      // message exists.
      EXPECT_TRUE(backend().messages.empty()) << backend().messages.front().text;
      // Cleared so that the next pass, and the save in it, start with no messages.
      backend().messages.clear();
    }
  }
}

TEST_F(GameFileTest, GivensSavedInEntryModeAreCompletedOnLoad) {
  std::vector<std::string> givens = test_grids::kSolved;
  givens[0] = "023456789";
  givens[4] = "365807214";
  setGrid(givens);  // still in entry mode: org holds the givens
  const std::string file = path("givens.BSUD");
  save(file);
  // Character 0 of each row string is written too, so the row "023456789" is saved as
  // "0023456789".
  EXPECT_EQ(readFile(file).substr(0, 11), "0023456789\r");

  load(file);
  // Each of the two rows lacked one digit, and the load fills them in: the 0 in row 5, column 5
  // becomes 9, which solves the grid and brings the one message.
  EXPECT_EQ(win().org[1], "0123456789");
  EXPECT_EQ(win().org[5], "0365897214");
  ASSERT_EQ(backend().messages.size(), 1u);
  EXPECT_EQ(backend().messages[0].text, "Herzlichen Glückwunsch! Sie haben das Spiel gelöst!");
}

TEST_F(GameFileTest, NineGoodRowsLoadWhateverLineEndsAndHoweverMuchFollows) {
  std::string notes;
  while (notes.size() < 5000) notes += "Notiz: Zeile 3 war schwer, ä ö ü\r\n";
  std::string noLineEnds;
  while (noLineEnds.size() < (std::size_t{3} << 20)) noLineEnds += "0123456789abcdef";
  const struct {
    const char* name;
    std::string contents;
    std::uintmax_t sizeAfterWriting = 0;  // the file is then made this long, with zero bytes
  } cases[] = {
      {"CR", joined(kSparse, "\r")},
      {"LF", joined(kSparse, "\n")},
      {"CR LF", joined(kSparse, "\r\n")},
      {"no end after the ninth row", joined(kSparse, "\r").substr(0, 98)},
      {"text after the ninth row", joined(kSparse, "\r\n") + "Notiz: schwer\r\n\r\nxyz"},
      {"kilobytes of notes after the ninth row", joined(kSparse, "\r") + notes},
      {"megabytes without a line end after the ninth row", joined(kSparse, "\r") + noLineEnds},
      {"a gigabyte of zero bytes after the ninth row", joined(kSparse, "\r"), std::uintmax_t{1} << 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a new empty puzzle, so the rows compared are this case's own.
    win().Open();
    const std::string file = path("accepted.BSUD");
    writeFile(file, c.contents);
    // resize_file pads with zero bytes up to 1 GiB; the nine good rows still load, while a 9 MiB
    // file without line ends is refused below, so what follows the ninth row is not judged.
    if (c.sizeAfterWriting > 0) std::filesystem::resize_file(file, c.sizeAfterWriting);
    load(file);
    EXPECT_TRUE(backend().messages.empty());
    for (int r = 1; r <= 9; ++r)
      EXPECT_EQ(win().org[static_cast<std::size_t>(r)], kSparse[static_cast<std::size_t>(r - 1)]);
    EXPECT_FALSE(win().edit_mode);
    EXPECT_EQ(win().Undo_Counter, 1);
    backend().messages.clear();
  }
}

TEST_F(GameFileTest, BadFilesAreRefusedWithTheirReasonAndChangeNothing) {
  std::vector<std::string> shortLine = kSparse, longLine = kSparse, letter = kSparse, umlaut = kSparse, nul = kSparse,
                           gap = kSparse;
  // Index 2 is row 3 of the file, and its nine digits are one short of ten.
  shortLine[2] = "000003000";
  longLine[1] = "00000000000";
  // Positions count from 1 over the whole line: the x is character 6 of row 4, and the ä in
  // "01ä…", reported whole, is character 3 of row 1.
  letter[3] = "00000x0000";
  umlaut[0] = "01ä0000000";
  // The literal is split so that \0 is not read with the zeros after it as one octal escape; the
  // length 10 is given because the string would otherwise end at the zero byte.
  nul[8] = std::string(
      "0000\0"
      "00000",
      10);
  gap[1] = "";
  const auto file = [this](const std::string& contents) {
    const std::string f = path("bad.BSUD");
    writeFile(f, contents);
    return f;
  };
  const struct {
    const char* name;
    std::function<std::string()> choose;  // makes the file and returns what the dialog answers
    std::string reason;
    bool unprivileged = false;
  } cases[] = {
      {"short line", [&] { return file(joined(shortLine, "\r")); }, "Zeile 3 hat 9 statt 10 Ziffern"},
      {"long line", [&] { return file(joined(longLine, "\r")); }, "Zeile 2 hat 11 statt 10 Ziffern"},
      {"letter", [&] { return file(joined(letter, "\r")); },
       "Zeile 4 enthält an Stelle 6 das Zeichen „x“, erlaubt sind nur die Ziffern 0 bis 9"},
      {"umlaut", [&] { return file(joined(umlaut, "\r")); }, "Zeile 1 enthält an Stelle 3 das Zeichen „ä“"},
      {"zero byte", [&] { return file(joined(nul, "\r")); },
       "Zeile 9 enthält an Stelle 5 ein Steuer- oder Sonderzeichen (Byte 0x00)"},
      {"empty line", [&] { return file(joined(gap, "\r")); }, "Zeile 2 ist leer"},
      {"eight lines",
       [&] {
         // kSparse without its last row: eight rows.
         return file(joined({kSparse.begin(), kSparse.end() - 1}, "\r"));
       },
       "die Datei hat nur 8 Zeilen"},
      {"one line", [&] { return file("0000000000\r"); }, "die Datei hat nur 1 Zeile;"},
      {"empty file", [&] { return file(""); }, "die Datei ist leer"},
      {"no line ends", [&] { return file(joined(kSparse, "")); }, "Zeile 1 hat 90 Felder; gelesen werden Spieldateien"},
      {"huge file without line ends", [&] { return file(std::string(std::size_t{9} << 20, '0')); },
       "die Datei ist größer als 8 MiB und keine Spieldatei"},
      {"row running past the bytes read",
       [&] {
         // Four rows of 11 bytes, then 9 MiB of 7s: row 5 starts at byte 44 and runs on past byte
         // 8388608, which is 8 MiB.
         return file(joined({kSparse.begin(), kSparse.begin() + 4}, "\r") + std::string(std::size_t{9} << 20, '7') +
                     "\r");
       },
       "Zeile 5 reicht über die ersten 8388608 Bytes der Datei hinaus"},
      {"device", [] { return std::string("/dev/zero"); }, "das ist keine gewöhnliche Datei"},
      {"named pipe",
       [&] {
         const std::string f = path("pipe");
         EXPECT_EQ(::mkfifo(f.c_str(), 0666), 0);
         return f;
       },
       "das ist keine gewöhnliche Datei"},
      {"folder", [&] { return dir_; }, "das ist ein Ordner"},
      {"missing", [&] { return path("weg.BSUD"); }, "die Datei gibt es nicht"},
      {"no read permission",
       [&] {
         const std::string f = file(joined(kSparse, "\r"));
         ::chmod(f.c_str(), 0);
         return f;
       },
       "keine Berechtigung zum Lesen", true},
      {"loop of links",
       [&] {
         // Two links that name each other, so resolving either never ends.
         EXPECT_EQ(::symlink("schleife-b", path("schleife-a").c_str()), 0);
         EXPECT_EQ(::symlink("schleife-a", path("schleife-b").c_str()), 0);
         return path("schleife-a");
       },
       "zu viele symbolische Verknüpfungen"},
  };

  startGame();
  // Taken once: every refused load must leave the game exactly as here, so a change by one case
  // also fails each case after it.
  const State before = state();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string chosen = c.choose();
    {
      // The effective user is switched only around the load and switched back when `user` leaves
      // this block, before the checks and before the next case makes its file.
      std::optional<Unprivileged> user;
      if (c.unprivileged) user.emplace();
      load(chosen);
    }
    ASSERT_EQ(backend().messages.size(), 1u);
    const std::string& text = backend().messages[0].text;
    // rfind from position 0 returns 0 only when the text starts with this prefix, which names the
    // file by its last path component alone.
    EXPECT_EQ(
        text.rfind("Die Datei „" + std::filesystem::path(chosen).filename().string() + "“ kann nicht geladen werden: ",
                   0),
        0u)
        << text;
    EXPECT_TRUE(contains(text, c.reason)) << text;
    EXPECT_TRUE(contains(text, "Das Spiel bleibt unverändert.")) << text;
    expectUnchanged(before);
    backend().messages.clear();
    // Each case that writes "bad.BSUD" gets a new one; the pipe and the links are left in place.
    std::filesystem::remove(path("bad.BSUD"));
  }
}

// "At most 8 MiB": a file of exactly 8 MiB is read whole, its last line included; one byte more
// and the file goes on past what was read.
TEST_F(GameFileTest, EightMiBAreReadWholeAndOneByteMoreIsNot) {
  constexpr std::size_t kLimit = std::size_t{8} << 20;
  // A puzzle whose comment line fills the file to `size` bytes.
  const auto puzzle = [](std::size_t size) {
    // 80 dots and a 9 make the puzzle, with row 9, column 9 set; the "#" line after them is filled
    // with x up to `size`.
    std::string s = std::string(80, '.') + "9\n#";
    s.resize(size, 'x');
    return s;
  };
  // A game file whose fifth row runs to the end of the file.
  const auto longRow = [](std::size_t size) {
    // Four rows of 11 bytes, then 7s up to `size`: at 8 MiB row 5 holds 8388608 − 44 = 8388564
    // digits, the count in the reason, all of them read; one byte more and the row runs past what
    // was read.
    std::string s = joined({kSparse.begin(), kSparse.begin() + 4}, "\r");
    s.resize(size, '7');
    return s;
  };
  const struct {
    const char* name;
    std::string contents;
    std::string reason;  // empty: the puzzle loads
  } cases[] = {
      {"a puzzle of 8 MiB", puzzle(kLimit), ""},
      {"a puzzle of 8 MiB and a byte", puzzle(kLimit + 1), "die Datei ist größer als 8 MiB und keine Spieldatei"},
      {"a game file whose row ends at 8 MiB", longRow(kLimit), "Zeile 5 hat 8388564 statt 10 Ziffern"},
      {"a game file whose row ends a byte later", longRow(kLimit + 1),
       "Zeile 5 reicht über die ersten 8388608 Bytes der Datei hinaus"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    win().Open();
    const std::string file = path("gross.txt");
    writeFile(file, c.contents);
    load(file);
    if (c.reason.empty()) {
      EXPECT_TRUE(backend().messages.empty()) << backend().messages.front().text;
      EXPECT_EQ(win().org[9], "0000000009");
    } else {
      ASSERT_EQ(backend().messages.size(), 1u);
      EXPECT_TRUE(contains(backend().messages[0].text, c.reason)) << backend().messages[0].text;
    }
    backend().messages.clear();
  }
}

TEST_F(GameFileTest, FailedSaveKeepsTheOldFileAndSaysWhy) {
  const std::string old = joined(kSparse, "\r");
  // Makes the folder with an old game in it and then sets the folder's mode; the file itself is
  // writable by all.
  const auto oldFileIn = [&](const std::string& folder, mode_t folderMode) {
    std::filesystem::create_directory(folder);
    writeFile(folder + "/Bsudoku.BSUD", old);
    ::chmod((folder + "/Bsudoku.BSUD").c_str(), 0666);  // only the folder stands in the way
    ::chmod(folder.c_str(), folderMode);
    return folder + "/Bsudoku.BSUD";
  };
  const struct {
    const char* name;
    std::function<std::string()> choose;
    std::string reason;
    bool unprivileged = false;
  } cases[] = {
      {"folder without write permission", [&] { return oldFileIn(path("nur-lesen"), 0555); },
       "keine Berechtigung zum Schreiben im Ordner „nur-lesen“", true},
      {"loop of links",
       [&] {
         std::filesystem::create_directory(path("schleife"));
         // Two links inside "schleife" that name each other.
         EXPECT_EQ(::symlink("b.BSUD", path("schleife/a.BSUD").c_str()), 0);
         EXPECT_EQ(::symlink("a.BSUD", path("schleife/b.BSUD").c_str()), 0);
         return path("schleife/a.BSUD");
       },
       "zu viele symbolische Verknüpfungen"},
      {"write-protected file",
       [&] {
         const std::string f = oldFileIn(path("geschuetzt"), 0777);
         ::chmod(f.c_str(), 0444);
         return f;
       },
       "keine Berechtigung zum Schreiben", true},
      {"vanished folder", [&] { return path("weg/Bsudoku.BSUD"); }, "den Ordner gibt es nicht"},
      {"name of a folder",
       [&] {
         std::filesystem::create_directory(path("ordner"));
         return path("ordner");
       },
       "unter diesem Namen gibt es schon einen Ordner"},
      {"name of a pipe",
       [&] {
         EXPECT_EQ(::mkfifo(path("pipe").c_str(), 0666), 0);
         return path("pipe");
       },
       "unter diesem Namen gibt es schon etwas, das keine gewöhnliche Datei ist"},
  };

  startGame();
  const State before = state();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string chosen = c.choose();
    {
      std::optional<Unprivileged> user;
      if (c.unprivileged) user.emplace();
      save(chosen);
    }
    ASSERT_EQ(backend().messages.size(), 1u);
    const std::string& text = backend().messages[0].text;
    EXPECT_EQ(text, "Das Spiel kann nicht als „" + std::filesystem::path(chosen).filename().string() +
                        "“ gespeichert werden: " + c.reason +
                        ". Eine vorhandene Datei dieses Namens bleibt unverändert.");
    const auto folder = std::filesystem::path(chosen).parent_path();
    // is_regular_file follows links and gives false, with ec set where it fails, for a loop, a
    // pipe, a folder or a missing file; only where an old regular file exists are its bytes and
    // its folder's single entry checked.
    if (std::error_code ec; std::filesystem::is_regular_file(chosen, ec)) {
      EXPECT_EQ(readFile(chosen), old);
      // Exactly one entry is expected: the old file, with no temporary file beside it.
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "a temporary file is left";
    }
    expectUnchanged(before);
    backend().messages.clear();
  }
  // The refused save over the pipe left it a pipe.
  EXPECT_TRUE(std::filesystem::is_fifo(path("pipe")));
}

TEST_F(GameFileTest, DiskFullWhileWritingKeepsTheOldFile) {
  const std::string file = path("Bsudoku.BSUD");
  const std::string old = "alter Spielstand";
  writeFile(file, old);
  startGame();

  // A file size limit makes every write past 50 bytes fail, as a full disk does.
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Ignoring SIGXFSZ makes a write past RLIMIT_FSIZE fail with an error instead of killing the
  // process.
  const auto previousSignal = ::signal(SIGXFSZ, SIG_IGN);
  rlimit tight = saved;
  // 50 bytes is less than the 99 a game takes, so the write fails part way.
  tight.rlim_cur = 50;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
  save(file);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, previousSignal);

  // The limit and the handler are restored before this first ASSERT, which could otherwise return
  // early with them still in force.
  ASSERT_EQ(backend().messages.size(), 1u);
  EXPECT_TRUE(contains(backend().messages[0].text, "auf dem Datenträger ist nicht genug Platz"));
  EXPECT_EQ(readFile(file), old);
  // Only the old file remains.
  EXPECT_EQ(entries(), 1u) << "the unfinished file is removed";
}

TEST_F(GameFileTest, CancelledDialogWritesAndChangesNothing) {
  startGame();
  const State before = state();
  save(std::nullopt);
  load(std::nullopt);
  EXPECT_TRUE(backend().messages.empty());
  // startGame writes no file, so the folder stays empty when both dialogs are cancelled.
  EXPECT_EQ(entries(), 0u);
  expectUnchanged(before);
}

TEST_F(GameFileTest, DialogsStartInDokumenteWhenItExistsAndInTheHomeFolderOtherwise) {
  for (const bool withDocuments : {false, true}) {
    SCOPED_TRACE(withDocuments ? "with Dokumente" : "without Dokumente");
    // Dokumente exists only in the second pass, and the save and load dialogs then both start
    // there.
    if (withDocuments) std::filesystem::create_directory(path("Dokumente"));
    backend().fileDialogs.clear();
    save(std::nullopt);
    load(std::nullopt);
    ASSERT_EQ(backend().fileDialogs.size(), 2u);
    const std::string start = withDocuments ? path("Dokumente") : dir_;
    const FileDialogRequest& s = backend().fileDialogs[0];
    EXPECT_EQ(s.kind, FileDialogRequest::Kind::Save);
    EXPECT_EQ(s.initialFolder, start);
    EXPECT_EQ(s.title, "Speichern Sie Ihr Spiel ...");
    EXPECT_EQ(s.prompt, "Geben Sie einen Dateinamen ein");
    EXPECT_EQ(s.suggestedName, "Bsudoku.BSUD");
    const FileDialogRequest& o = backend().fileDialogs[1];
    EXPECT_EQ(o.kind, FileDialogRequest::Kind::Open);
    EXPECT_EQ(o.initialFolder, start);
    EXPECT_EQ(o.title, "Wähle eine BSUD-Datei");
    // Saving offers only the game format; loading also offers the puzzle formats of other
    // programs, with all of them together first.
    EXPECT_EQ(s.filters, std::vector<std::string>{"Spieldateien (*.BSUD)"});
    EXPECT_EQ(o.filters,
              (std::vector<std::string>{"Spiele und Rätsel (*.BSUD *.sdk *.ss *.sdm *.txt)", "Spieldateien (*.BSUD)",
                                        "Rätsel anderer Programme (*.sdk *.ss *.sdm *.txt)"}));
  }
}

TEST_F(GameFileTest, DialogsGoOnInTheFolderOfTheFileChosenLast) {
  std::filesystem::create_directory(path("Dokumente"));
  std::filesystem::create_directories(path("Rätsel/alt"));
  startGame();
  save(path("Rätsel/alt/eins.BSUD"));
  load(std::nullopt);  // a cancelled dialog leaves the folder as it was
  load(path("Rätsel/alt/eins.BSUD"));
  // The folder goes away: back to the first folder.
  std::filesystem::remove_all(path("Rätsel/alt"));
  // The last folder is gone, so this save dialog starts in Dokumente again.
  save(std::nullopt);
  std::vector<std::string> started;
  for (const FileDialogRequest& r : backend().fileDialogs) started.push_back(r.initialFolder);
  // In order: the first save in Dokumente, then the cancelled load and the load after it both in
  // Rätsel/alt, then the save after the removal.
  EXPECT_EQ(started,
            (std::vector<std::string>{path("Dokumente"), path("Rätsel/alt"), path("Rätsel/alt"), path("Dokumente")}));
}

}  // namespace
