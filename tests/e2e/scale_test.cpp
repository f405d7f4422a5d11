// Scaled screens, whole and fractional, with and without a scale of the screen's own: the
// board's twenty grid lines one width, its cells within one device pixel of each other, the
// selection frame and the white ring it leaves even, digits in single-colour ink, and clicks
// near and on the edges of cells landing on those cells.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "running_program.h"

namespace e2e {
namespace {

struct Scales {
  double factor;  // QT_SCALE_FACTOR
  double screen;  // the screen's own
  const char* name;
};

void PrintTo(const Scales& s, std::ostream* out) { *out << s.name; }

class Scaled : public RunningProgram, public ::testing::WithParamInterface<Scales> {
 protected:
  // Runs of one colour from `from` to `to` (inclusive) along a row or a column of the screen.
  static std::vector<std::pair<QRgb, int>> colourRuns(const QImage& shot, QPoint from, QPoint to) {
    const QPoint step = from.x() == to.x() ? QPoint(0, 1) : QPoint(1, 0);
    std::vector<std::pair<QRgb, int>> runs;
    for (QPoint p = from;; p += step) {
      const QRgb c = shot.pixel(p) | 0xFF000000u;
      if (!runs.empty() && runs.back().first == c) {
        ++runs.back().second;
      } else {
        runs.emplace_back(c, 1);
      }
      if (p == to) break;
    }
    return runs;
  }

  // Whether the cell's interior begins and ends, across and down through its middle, with a
  // band of `colour` exactly `width` device pixels wide, and holds other colours between.
  static std::string sides(const QImage& shot, const Grid& grid, int row, int column, QRgb colour, int width) {
    const QPoint middle = grid.middle(row, column);
    const QPoint first = grid.inCell(row, column, 0, 0);
    const QPoint last = grid.inCell(row, column, -1, -1);
    for (const auto& [from, to] : {std::pair{QPoint(first.x(), middle.y()), QPoint(last.x(), middle.y())},
                                   std::pair{QPoint(middle.x(), first.y()), QPoint(middle.x(), last.y())}}) {
      const auto runs = colourRuns(shot, from, to);
      if (runs.size() < 3 || runs.front() != std::pair{colour, width} || runs.back() != std::pair{colour, width}) {
        std::string seen;
        for (const auto& [c, n] : runs) seen += " " + std::to_string(n) + "×" + QColor(c).name().toStdString();
        return "cell " + std::to_string(row) + "," + std::to_string(column) + " shows" + seen;
      }
    }
    return "";
  }
};

TEST_P(Scaled, GridIsEvenDigitsCrispAndClicksLandOnTheirCells) {
  AppOptions options;
  options.scale = GetParam().factor;
  options.screenScale = GetParam().screen;
  const double scale = options.deviceScale();
  // A game in play, so that cells are grey and a moved frame leaves a white ring: one given,
  // in a cell that no line the grid is read along crosses.
  options.args = {writeFile("one.BSUD", gameFile(std::string(40, '.') + "5" + std::string(40, '.')))};
  ASSERT_NO_FATAL_FAILURE(start(options, static_cast<int>(340 * scale) + 40, static_cast<int>(440 * scale) + 40));
  const Rect area = app->geometry(window);
  Grid grid;
  ASSERT_TRUE(waitFor(
      [&] {
        const auto found = findGrid(display->screenshot(), area);
        if (std::holds_alternative<Grid>(found)) grid = std::get<Grid>(found);
        return std::holds_alternative<Grid>(found);
      },
      10))
      << std::get<std::string>(findGrid(display->screenshot(), area));

  // Twenty lines of one width, the board as large as the scale makes it, cells within one
  // device pixel of each other.
  const int line = grid.columns[0].length;
  EXPECT_EQ(line, std::max(1, static_cast<int>(std::lround(scale))));
  for (const auto* lines : {&grid.columns, &grid.rows}) {
    int smallest = 1 << 20, largest = 0;
    for (std::size_t i = 0; i < lines->size(); ++i) {
      EXPECT_EQ((*lines)[i].length, line) << "line " << i << (lines == &grid.columns ? " down" : " across");
      if (i == 0) continue;
      const int pitch = (*lines)[i].start - (*lines)[i - 1].start;
      smallest = std::min(smallest, pitch);
      largest = std::max(largest, pitch);
    }
    EXPECT_LE(largest - smallest, 1) << "cells of " << smallest << " to " << largest << " device pixels";
    EXPECT_NEAR(lines->back().start - lines->front().start, 270 * scale, 1.0);
  }

  // The given: black ink on the grey cell, nothing in between.
  {
    const QImage shot = display->screenshot();
    const QPoint a = grid.inCell(5, 5, line, line), b = grid.inCell(5, 5, -line - 1, -line - 1);
    std::map<QRgb, int> colours;
    for (int y = a.y(); y <= b.y(); ++y) {
      for (int x = a.x(); x <= b.x(); ++x) ++colours[shot.pixel(x, y) | 0xFF000000u];
    }
    EXPECT_EQ(colours.size(), 2u) << "the digit's ink is not of one colour";
    EXPECT_GT(colours[qRgb(0, 0, 0)], 0) << "no digit";
  }

  // Clicks just inside a cell's corners and on the first device pixel of its grid lines (which
  // belongs to the cell right of and below the line): each frames its cell, and the cell framed
  // before keeps an even white ring.
  const QRgb frame = qRgb(0, 0, 240);
  const struct {
    int row, column;
    QPoint at;
  } clicks[] = {
      {5, 7, grid.inCell(5, 7, 0, 0)},
      {2, 3, grid.inCell(2, 3, -1, -1)},
      {8, 4, QPoint(grid.columns[3].start, grid.rows[7].start)},
      {9, 9, grid.inCell(9, 9, -1, -1)},
      {1, 2, QPoint(grid.columns[1].start, grid.inCell(1, 2, 0, -1).y())},
  };
  const std::pair<int, int>* before = nullptr;
  std::pair<int, int> cells[std::size(clicks)];
  for (std::size_t i = 0; i < std::size(clicks); ++i) {
    const auto& c = clicks[i];
    SCOPED_TRACE("click on cell " + std::to_string(c.row) + "," + std::to_string(c.column));
    click(c.at);
    std::string why;
    const bool framed = waitFor(
        [&] {
          why = sides(display->screenshot(), grid, c.row, c.column, frame, line);
          return why.empty();
        },
        10);
    EXPECT_TRUE(framed) << "no even frame: " << why;
    if (before != nullptr) {
      EXPECT_EQ(sides(display->screenshot(), grid, before->first, before->second, qRgb(255, 255, 255), line), "")
          << "no even white ring";
    }
    cells[i] = {c.row, c.column};
    before = &cells[i];
  }

  keys("ctrl+q");
  EXPECT_EQ(app->waitForExit(15), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, Scaled,
                         ::testing::Values(Scales{1, 1, "Scale1"}, Scales{1.25, 1, "Scale1_25"},
                                           Scales{1.5, 1, "Scale1_5"}, Scales{1.75, 1, "Scale1_75"},
                                           Scales{2, 1, "Scale2"}, Scales{2.5, 1, "Scale2_5"}, Scales{3, 1, "Scale3"},
                                           Scales{1.25, 1.5, "Scale1_25OnScreen1_5"},
                                           Scales{1.5, 1.5, "Scale1_5OnScreen1_5"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
