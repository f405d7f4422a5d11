// The reader of game files and of the plain-text puzzle forms. It takes each line of the bytes it
// is given once, the first twice (first to tell a game file from the other forms), looks at each
// character of a line a few times at most and yields once per line taken: so its time grows with
// the length of the file alone, and no file can make it hang.
#include "files/puzzle_reader.h"

#include <cstdio>

#include "model/basic.h"
#include "model/grid.h"
#include "model/rule.h"
#include "toolkit/runtime.h"

using basic::Str;

namespace puzzle_reader {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kEmptyCells = "0.-*_x";  // the characters that stand for an empty cell

constexpr const char* kGameFileRule = "; eine Spieldatei hat 9 Zeilen aus je 10 Ziffern";
constexpr const char* kFormsRule =
    "; gelesen werden Spieldateien, Rätsel als eine Zeile aus 81 Feldern (auch mehrere Zeilen, ein Rätsel je "
    "Zeile) und als Gitter aus 9 Zeilen zu 9 Feldern (auch mit „|“ und „-“ gerahmt)";

struct Line {
  std::string_view text;
  long number = 0;   // from 1
  bool cut = false;  // it runs into the end of what was read while the file goes on
};

// The lines of the bytes one after the other, each without its line end: a carriage return, a
// line feed, or both in that order. None is kept, so that no file of many short lines can take
// much memory.
class Lines {
 public:
  Lines(std::string_view bytes, bool cut) : bytes_(bytes), cut_(cut) {}

  // The next line; false after the last.
  bool next(Line& line) {
    if (from_ >= bytes_.size()) return false;
    RuntimeBackgroundTask();
    const std::size_t end = bytes_.find_first_of("\r\n", from_);
    line.number = ++number_;
    if (end == std::string_view::npos) {
      line.text = bytes_.substr(from_);
      line.cut = cut_;
      from_ = bytes_.size();
      return true;
    }
    line.text = bytes_.substr(from_, end - from_);
    line.cut = false;
    from_ = end + (bytes_[end] == '\r' && end + 1 < bytes_.size() && bytes_[end + 1] == '\n' ? 2 : 1);
    return true;
  }

 private:
  std::string_view bytes_;
  bool cut_;
  std::size_t from_ = 0;
  long number_ = 0;
};

std::string counted(std::size_t n, const char* one, const char* many) {
  return Str(static_cast<long>(n)) + " " + (n == 1 ? one : many);
}

// The character at byte i of a line, for a message: itself when it can be shown, its byte value
// otherwise. Every byte before i is ASCII, so i + 1 is also its position as a character.
std::string describeCharacter(std::string_view line, std::size_t i) {
  const auto b = static_cast<unsigned char>(line[i]);
  if (b >= 0x20 && b < 0x7F) return "das Zeichen " + quoted(line.substr(i, 1));
  if (b >= 0xC2 && b <= 0xF4) {
    const std::size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
    bool sequence = i + length <= line.size();
    for (std::size_t k = 1; sequence && k < length; ++k) {
      sequence = (static_cast<unsigned char>(line[i + k]) & 0xC0) == 0x80;
    }
    if (sequence) return "das Zeichen " + quoted(line.substr(i, length));
  }
  char code[8];
  std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned>(b));
  return "ein Steuer- oder Sonderzeichen (Byte " + std::string(code) + ")";
}

std::string badCharacter(const Line& line, std::size_t i) {
  return "Zeile " + Str(line.number) + " enthält an Stelle " + Str(static_cast<long>(i) + 1) + " " +
         describeCharacter(line.text, i);
}

// The game file: its first nine lines, each a row string taken as it is. What follows the ninth
// row is not looked at.
std::variant<Puzzles, std::string> readGameFile(std::string_view bytes, bool cut) {
  Lines lines(bytes, cut);
  Line line;
  std::string snapshot;
  for (std::size_t r = 0; r < 9; ++r) {
    if (!lines.next(line)) return "die Datei hat nur " + counted(r, "Zeile", "Zeilen") + kGameFileRule;
    const std::string where = "Zeile " + Str(line.number);
    if (line.text.empty()) return where + " ist leer" + kGameFileRule;
    if (const std::size_t i = line.text.find_first_not_of(kDigits); i != std::string_view::npos) {
      return badCharacter(line, i) + ", erlaubt sind nur die Ziffern 0 bis 9" + kGameFileRule;
    }
    if (line.cut) {
      return where + " reicht über die ersten " + Str(static_cast<long>(kReadBytes)) + " Bytes der Datei hinaus" +
             kGameFileRule;
    }
    if (!grid::isRow(line.text)) {
      return where + " hat " + Str(static_cast<long>(line.text.size())) + " statt 10 Ziffern" + kGameFileRule;
    }
    snapshot += line.text;
  }
  return Puzzles{std::move(snapshot)};
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// A line between the bands of a framed grid (or above or below it): "-" and "+", perhaps with
// "|" at its ends. A line of "-" (and "|") without "+" is a row whose empty cells are "-" when it
// has a row's count of them, 9 or 81; any other count of them frames a grid.
bool isFrameLine(std::string_view text) {
  bool plus = false;
  std::size_t dashes = 0;
  for (char c : text) {
    if (c == '+') {
      plus = true;
    } else if (c == '-') {
      ++dashes;
    } else if (c != '|' && !isBlank(c)) {
      return false;
    }
  }
  return plus || (dashes != 9 && dashes != 81);
}

// The plain-text forms, line by line: each line that holds cells is checked as it comes, against
// the shape the first one sets (81 cells: one puzzle per line; 9 cells: one grid of 9 lines).
// Each line is read by its own shape: "|" separates cells wherever it stands, and lines that
// frame a grid are passed over only where a grid may stand; in a collection they are refused.
std::variant<Puzzles, std::string> readText(std::string_view bytes, bool cut) {
  if (cut) {
    return "die Datei ist größer als " + Str(static_cast<long>(kReadBytes >> 20)) + " MiB und keine Spieldatei" +
           kFormsRule;
  }
  const auto comment = [](std::string_view text) { return text.empty() || text.front() == '#'; };
  Puzzles puzzles;
  std::string gridRows;   // the rows of a 9 × 9 grid read so far
  std::size_t width = 0;  // the cells of the first line that holds cells
  long firstLine = 0;
  long firstFrame = 0;  // the first frame line passed over while no line set the shape
  Line line;
  for (Lines lines(bytes, cut); lines.next(line);) {
    const std::string_view text = trimmed(line.text);
    if (comment(text)) continue;
    if (width != 81 && isFrameLine(text)) {
      if (firstFrame == 0) firstFrame = line.number;
      continue;
    }
    std::string cells;
    char empty = 0;  // the line's character for an empty cell, once one is seen
    for (std::size_t i = 0; i < line.text.size(); ++i) {
      const char c = line.text[i];
      // After a puzzle's 81 cells, a blank begins a comment (a rating, a source).
      if (isBlank(c) && cells.size() == 81) break;
      if (isBlank(c) || c == '|') continue;
      if (c >= '1' && c <= '9') {
        cells += c;
      } else if (kEmptyCells.find(c) != std::string_view::npos) {
        if (empty == 0) empty = c;
        if (c != empty) {
          return badCharacter(line, i) + ", ein leeres Feld ist in dieser Zeile sonst " +
                 quoted(std::string_view(&empty, 1));
        }
        cells += '0';
      } else {
        return badCharacter(line, i) + kFormsRule;
      }
    }
    const std::string where = "Zeile " + Str(line.number);
    const std::string fields = counted(cells.size(), "Feld", "Felder");
    if (width == 0) {
      width = cells.size();
      firstLine = line.number;
      if (width != 81 && width != 9) return where + " hat " + fields + kFormsRule;
      if (width == 81 && firstFrame != 0) {
        return "Zeile " + Str(firstFrame) +
               " ist eine Trennlinie, doch die Datei ist eine Sammlung aus Zeilen zu 81 Feldern" + kFormsRule;
      }
    }
    if (cells.size() != width) return where + " hat " + fields + " statt " + Str(static_cast<long>(width)) + kFormsRule;
    if (width == 81) {
      std::string snapshot;
      for (std::size_t r = 0; r < 9; ++r) snapshot += grid::rowOfCells(std::string_view(cells).substr(9 * r, 9));
      puzzles.push_back(std::move(snapshot));
    } else {
      if (gridRows.size() == 90) {
        return where + " gehört zu keinem Rätsel: das Gitter ab Zeile " + Str(firstLine) + " hat schon 9 Zeilen";
      }
      gridRows += grid::rowOfCells(cells);
    }
  }
  if (width == 0) return "die Datei enthält kein Rätsel" + std::string(kFormsRule);
  if (width == 9) {
    if (gridRows.size() != 90) {
      return "das Gitter hat nur " + counted(gridRows.size() / 10, "Zeile", "Zeilen") + " statt 9" + kFormsRule;
    }
    puzzles.push_back(std::move(gridRows));
  }
  return puzzles;
}

}  // namespace

std::variant<Puzzles, std::string> readPuzzles(std::string_view bytes, bool cut) {
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) bytes.remove_prefix(kByteOrderMark.size());
  if (bytes.empty()) return std::string("die Datei ist leer");
  Line first;
  Lines(bytes, cut).next(first);
  // A first line of ten digits is the start of a game file and of no other form.
  if (grid::isRow(first.text)) return readGameFile(bytes, cut);
  return readText(bytes, cut);
}

std::optional<std::string> repeatedDigit(std::string_view snapshot, std::string_view puzzle) {
  if (snapshot.size() != 90) return std::nullopt;
  const auto cell = [&](int r, int c) { return snapshot[static_cast<std::size_t>(10 * (r - 1) + c)]; };
  for (const rule::Unit& unit : rule::units()) {  // rows first, then columns, then boxes
    for (std::size_t a = 0; a < 9; ++a) {
      const auto [ra, ca] = unit.cells[a];
      const char digit = cell(ra, ca);
      if (digit < '1' || digit > '9') continue;
      for (std::size_t b = a + 1; b < 9; ++b) {
        const auto [rb, cb] = unit.cells[b];
        if (cell(rb, cb) != digit) continue;
        std::string places;
        if (unit.kind == rule::Kind::Row) {
          places = "Spalte " + Str(ca) + " und " + Str(cb);
        } else if (unit.kind == rule::Kind::Column) {
          places = "Zeile " + Str(ra) + " und " + Str(rb);
        } else {
          places = "Zeile " + Str(ra) + " Spalte " + Str(ca) + " und Zeile " + Str(rb) + " Spalte " + Str(cb);
        }
        const std::string what = "die Ziffer " + std::string(1, digit) + " zweimal in " +
                                 std::string(rule::kindName(unit.kind)) + " " + Str(unit.number) + " (" + places + ")";
        if (puzzle.empty()) return "es steht " + what;
        return "in " + std::string(puzzle) + " steht " + what;
      }
    }
  }
  return std::nullopt;
}

}  // namespace puzzle_reader
