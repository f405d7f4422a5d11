// The missing-digit sets and the box contents of one row, column and box of a grid, computed
// afresh from the rule, for tests that check that the game keeps its sets current.
#pragma once

#include <string>

#include "model/fenster1.h"
#include "model/rule.h"

namespace expected {

struct Sets {
  std::string missingRow;     // digits absent from row i (its pad included)
  std::string missingColumn;  // digits absent from column i
  std::string missingBox;     // digits absent from box i
  std::string box;            // the nine cells of box i, row by row
};

inline Sets setsOf(const StringArray& feld, int i) {
  const auto at = [&](const rule::Cell& c) {
    return feld[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.column)];
  };
  const std::string& row = feld[static_cast<std::size_t>(i)];
  std::string column;
  Sets s;
  for (const rule::Cell& c : rule::column(i).cells) column += at(c);
  for (const rule::Cell& c : rule::box(i).cells) s.box += at(c);
  for (char d = '1'; d <= '9'; ++d) {
    if (row.find(d) == std::string::npos) s.missingRow += d;
    if (column.find(d) == std::string::npos) s.missingColumn += d;
    if (s.box.find(d) == std::string::npos) s.missingBox += d;
  }
  return s;
}

}  // namespace expected
