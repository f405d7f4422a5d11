// The reader of game files and of the plain-text puzzle forms. It reads every line of the bytes it
// is given at most once and yields once per line, so no file can make it hang.
#include "files/puzzle_reader.h"

#include <array>
#include <cstdio>
#include <utility>

#include "model/basic.h"
#include "toolkit/runtime.h"

using basic::Str;

namespace puzzle_reader {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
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

// The lines, each without its line end: a carriage return, a line feed, or both in that order.
std::vector<Line> splitLines(std::string_view bytes, bool cut) {
  std::vector<Line> lines;
  std::size_t from = 0;
  while (from < bytes.size()) {
    RuntimeBackgroundTask();
    const std::size_t end = bytes.find_first_of("\r\n", from);
    const long number = static_cast<long>(lines.size()) + 1;
    if (end == std::string_view::npos) {
      lines.push_back({bytes.substr(from), number, cut});
      break;
    }
    lines.push_back({bytes.substr(from, end - from), number, false});
    from = end + (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1);
  }
  return lines;
}

std::string quoted(std::string_view text) { return "„" + std::string(text) + "“"; }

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

bool isDigitLine(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// The game file: its first nine lines, each a row string taken as it is. What follows the ninth
// row is not looked at.
std::variant<Puzzles, std::string> readGameFile(const std::vector<Line>& lines, std::size_t readBytes) {
  std::string snapshot;
  for (std::size_t r = 0; r < 9; ++r) {
    if (r >= lines.size()) return "die Datei hat nur " + counted(r, "Zeile", "Zeilen") + kGameFileRule;
    const Line& line = lines[r];
    const std::string where = "Zeile " + Str(line.number);
    if (line.text.empty()) return where + " ist leer" + kGameFileRule;
    for (std::size_t i = 0; i < line.text.size(); ++i) {
      if (line.text[i] < '0' || line.text[i] > '9') {
        return badCharacter(line, i) + ", erlaubt sind nur die Ziffern 0 bis 9" + kGameFileRule;
      }
    }
    if (line.cut) {
      return where + " reicht über die ersten " + Str(static_cast<long>(readBytes)) + " Bytes der Datei hinaus" +
             kGameFileRule;
    }
    if (line.text.size() != 10) {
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
// "|" at its ends. A line of "-" and "|" without "+" is a row whose empty cells are "-".
bool isFrameLine(std::string_view text) {
  bool plus = false, bar = false;
  for (char c : text) {
    if (c == '+') {
      plus = true;
    } else if (c == '|') {
      bar = true;
    } else if (c != '-' && !isBlank(c)) {
      return false;
    }
  }
  return plus || !bar;
}

struct CellLine {
  const Line* line;
  std::string cells;  // "0" for an empty cell
};

// The plain-text forms: the lines that hold cells, then their shape.
std::variant<Puzzles, std::string> readText(const std::vector<Line>& lines, bool cut) {
  if (cut) {
    return "die Datei ist größer als " + Str(static_cast<long>(kReadBytes >> 20)) +
           " MiB und keine Spieldatei" + kFormsRule;
  }
  bool framed = false;
  for (const Line& line : lines) {
    const std::string_view text = trimmed(line.text);
    if (!text.empty() && text.front() != '#' && text.find('|') != std::string_view::npos) {
      framed = true;
      break;
    }
  }

  std::vector<CellLine> cellLines;
  for (const Line& line : lines) {
    RuntimeBackgroundTask();
    const std::string_view text = trimmed(line.text);
    if (text.empty() || text.front() == '#' || (framed && isFrameLine(text))) continue;
    std::string cells;
    char empty = 0;  // the line's character for an empty cell, once one is seen
    for (std::size_t i = 0; i < line.text.size(); ++i) {
      const char c = line.text[i];
      if (isBlank(c) || (framed && c == '|')) continue;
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
    cellLines.push_back({&line, std::move(cells)});
  }
  if (cellLines.empty()) return "die Datei enthält kein Rätsel" + std::string(kFormsRule);

  const auto fields = [](const CellLine& l) { return counted(l.cells.size(), "Feld", "Felder"); };
  const auto where = [](const CellLine& l) { return "Zeile " + Str(l.line->number); };
  Puzzles puzzles;
  const std::size_t width = cellLines.front().cells.size();
  if (width == 81) {
    for (const CellLine& l : cellLines) {
      RuntimeBackgroundTask();
      if (l.cells.size() != 81) return where(l) + " hat " + fields(l) + " statt 81" + kFormsRule;
      std::string snapshot;
      for (std::size_t r = 0; r < 9; ++r) snapshot += "0" + l.cells.substr(9 * r, 9);
      puzzles.push_back(std::move(snapshot));
    }
    return puzzles;
  }
  if (width == 9) {
    std::string snapshot;
    for (const CellLine& l : cellLines) {
      if (snapshot.size() == 90) return where(l) + " gehört zu keinem Rätsel: das Gitter hatte schon 9 Zeilen";
      if (l.cells.size() != 9) return where(l) + " hat " + fields(l) + " statt 9" + kFormsRule;
      snapshot += "0" + l.cells;
    }
    if (snapshot.size() != 90) {
      return "das Gitter hat nur " + counted(snapshot.size() / 10, "Zeile", "Zeilen") + " statt 9" + kFormsRule;
    }
    return Puzzles{std::move(snapshot)};
  }
  return where(cellLines.front()) + " hat " + fields(cellLines.front()) + kFormsRule;
}

}  // namespace

std::variant<Puzzles, std::string> ReadPuzzles(std::string_view bytes, bool cut) {
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) bytes.remove_prefix(kByteOrderMark.size());
  if (bytes.empty()) return std::string("die Datei ist leer");
  const std::vector<Line> lines = splitLines(bytes, cut);
  // A first line of ten digits is the start of a game file and of no other form.
  if (lines.front().text.size() == 10 && isDigitLine(lines.front().text)) return readGameFile(lines, kReadBytes);
  return readText(lines, cut);
}

std::optional<std::string> RepeatedDigit(std::string_view snapshot, std::string_view puzzle) {
  if (snapshot.size() != 90) return std::nullopt;
  const auto cell = [&](int r, int c) { return snapshot[static_cast<std::size_t>(10 * (r - 1) + c)]; };
  // The nine cells of each group as (row, column), rows first, then columns, then boxes.
  struct Group {
    const char* kind;
    int number;
    std::array<std::pair<int, int>, 9> cells;
  };
  std::vector<Group> groups;
  for (const char* kind : {"Zeile", "Spalte", "Block"}) {
    for (int n = 1; n <= 9; ++n) {
      Group g{kind, n, {}};
      for (int k = 1; k <= 9; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        if (kind[0] == 'Z') {
          g.cells[i] = {n, k};
        } else if (kind[0] == 'S') {
          g.cells[i] = {k, n};
        } else {
          g.cells[i] = {3 * ((n - 1) / 3) + (k - 1) / 3 + 1, 3 * ((n - 1) % 3) + (k - 1) % 3 + 1};
        }
      }
      groups.push_back(g);
    }
  }

  for (const Group& g : groups) {
    for (std::size_t a = 0; a < 9; ++a) {
      const auto [ra, ca] = g.cells[a];
      const char digit = cell(ra, ca);
      if (digit < '1' || digit > '9') continue;
      for (std::size_t b = a + 1; b < 9; ++b) {
        const auto [rb, cb] = g.cells[b];
        if (cell(rb, cb) != digit) continue;
        const std::string kind = g.kind;
        std::string places;
        if (kind == "Zeile") {
          places = "Spalte " + Str(ca) + " und " + Str(cb);
        } else if (kind == "Spalte") {
          places = "Zeile " + Str(ra) + " und " + Str(rb);
        } else {
          places = "Zeile " + Str(ra) + " Spalte " + Str(ca) + " und Zeile " + Str(rb) + " Spalte " + Str(cb);
        }
        const std::string what = "die Ziffer " + std::string(1, digit) + " zweimal in " + kind + " " + Str(g.number) +
                                 " (" + places + ")";
        if (puzzle.empty()) return "es steht " + what;
        return "in " + std::string(puzzle) + " steht " + what;
      }
    }
  }
  return std::nullopt;
}

}  // namespace puzzle_reader
