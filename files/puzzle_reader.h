// The one reader of files from outside: it turns the bytes of a file into puzzles, each the nine
// row strings of a committed grid, or into the German reason for refusing the file. It knows the
// game file and the plain-text forms in which puzzles travel between programs:
//   - the game file: nine rows of 10 digits (the pad and nine cells), read exactly as written;
//   - one line of 81 cells, and a collection of such lines, one puzzle per line;
//   - a grid of nine lines of nine cells, with "#" comment lines before it;
//   - the same grid framed: "|" between the boxes, lines of "-" (or "-" and "+") between bands.
// A cell is a digit 1 to 9, or "0", ".", "-", "*", "_" or "x" for an empty cell (one of them per
// line: a collection may gather puzzles of several programs). Blanks around and between the
// cells, "|" between them, the kind of line end and a UTF-8 byte-order mark at the start do not
// count; after a line's 81 cells, a blank begins a comment (a rating, a source). Each line is
// read by its own shape: a line of 81 "-" is an empty puzzle, and a collection refuses a line
// that frames a grid rather than pass over it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace puzzle_reader {

// How much of a file is read: a collection of some 100,000 puzzles. Beyond it only a game file
// loads, whose nine rows lie at its start.
constexpr std::size_t kReadBytes = std::size_t{8} << 20;

// Each puzzle as a history snapshot: its nine row strings concatenated, 90 characters.
using Puzzles = std::vector<std::string>;
// The puzzles of the file, or why it is none of the forms; `cut` tells that the file goes on
// after `bytes`.
std::variant<Puzzles, std::string> readPuzzles(std::string_view bytes, bool cut);

// Why a grid breaks the rule of the game: the first digit, in the order rows, columns, boxes,
// that stands twice in one of them, with where it stands. Nothing for a grid that keeps the rule;
// an empty cell without any possible digit is no break. `puzzle` names the puzzle of a collection
// ("Rätsel 3"), empty for the only one.
std::optional<std::string> repeatedDigit(std::string_view snapshot, std::string_view puzzle = {});

// A name or a character as the messages about files show it: in German quotation marks.
inline std::string quoted(std::string_view text) { return "„" + std::string(text) + "“"; }

}  // namespace puzzle_reader
