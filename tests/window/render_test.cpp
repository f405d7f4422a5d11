// Board rendering, pixel by pixel: grid lines, grey cells, digits at their baseline, the
// selection frame and the white ring it leaves behind; and the same board on the device pixels
// of scaled screens.
#include <cmath>
#include <cstdint>

#include "model/board.h"
#include "support/fixture.h"
#include "support/grids.h"

namespace {

constexpr Color kBlack = board::kGrid;
constexpr Color kGrey = board::kCellBackground;
constexpr Color kWhite = board::kWhiteRing;
constexpr Color kFrame = board::kSelectionFrame;

class RenderTest : public GameTest {
 protected:
  // Clears the canvas to a colour no painting uses, so that untouched pixels show.
  void wipe() { canvas().fillRect(0, 0, 272, 278, Color{1, 2, 3}); }
  bool inkInCell(int row, int column, Color c) {
    const int x0 = (column - 1) * 30 + 11;
    const int base = row * 30 - 11;
    for (int y = base - 11; y < base; ++y)
      for (int x = x0; x < x0 + 7; ++x)
        if (canvas().pixel(x, y) == c) return true;
    return false;
  }
};

TEST_F(RenderTest, GridLinesAreTwentyBlackLinesAndNothingElse) {
  wipe();
  win().draw_game();
  for (int y = 0; y < 278; ++y) {
    for (int x = 0; x < 272; ++x) {
      const bool onLine = (x <= 270 && y <= 270) && (x % 30 == 0 || y % 30 == 0);
      ASSERT_EQ(rgb(canvas().pixel(x, y)), rgb(onLine ? kBlack : Color{1, 2, 3})) << x << "," << y;
    }
  }
}

TEST_F(RenderTest, DrawNumbersPaintsGreyInteriorsAndDigitsInCurColor) {
  setGrid({"500000000", "000000000", "000000000", "000000000", "000000000", "000000000", "000000000", "000000000",
           "000000003"});
  wipe();
  win().cur_Color = Color{10, 20, 30};
  win().draw_numbers();
  EXPECT_EQ(rgb(canvas().pixel(1, 1)), rgb(kGrey));
  EXPECT_EQ(rgb(canvas().pixel(29, 29)), rgb(kGrey));
  EXPECT_EQ(rgb(canvas().pixel(30, 30)), rgb(Color{1, 2, 3}));  // grid line positions untouched
  EXPECT_EQ(rgb(canvas().pixel(269, 269)), rgb(kGrey));
  for (int y = 0; y < 278; ++y) EXPECT_EQ(rgb(canvas().pixel(271, y)), rgb(Color{1, 2, 3})) << y;
  EXPECT_TRUE(inkInCell(1, 1, Color{10, 20, 30}));
  EXPECT_TRUE(inkInCell(9, 9, Color{10, 20, 30}));  // column 9 starts at x 251, baseline y 259
  EXPECT_FALSE(inkInCell(1, 2, Color{10, 20, 30}));
  // The digit stands on its baseline: ink in the row just above it, none on it.
  bool above = false;
  for (int x = 251; x < 258; ++x) above = above || canvas().pixel(x, 258) == Color{10, 20, 30};
  EXPECT_TRUE(above);
  for (int x = 241; x < 270; ++x) EXPECT_EQ(rgb(canvas().pixel(x, 259)), rgb(kGrey)) << x;
}

TEST_F(RenderTest, GridAndNumbersMakeExactlyTheBoardOfTheGeometry) {
  // Every cell filled but two, all nine digits in every column, so that a digit drawn at the
  // wrong place or a fill that reaches over a grid line shows somewhere.
  std::vector<std::string> withGap = test_grids::kSolved;
  withGap[4][4] = '.';
  withGap[8][8] = '.';
  setGrid(withGap);
  wipe();
  win().cur_Color = Color{10, 20, 30};
  win().draw_game();
  win().draw_numbers();

  // The board as its geometry defines it, pixel by pixel: lines every 30 pixels from 0 to 270,
  // grey between them, each digit from its baseline origin; nothing outside the grid.
  Raster want(272, 278);
  for (int y = 0; y < 278; ++y) {
    for (int x = 0; x < 272; ++x) {
      const bool inGrid = x <= 270 && y <= 270;
      want.fillRect(x, y, 1, 1, !inGrid ? Color{1, 2, 3} : (x % 30 == 0 || y % 30 == 0) ? kBlack : kGrey);
    }
  }
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) {
      const char d = withGap[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
      if (d != '.') want.drawString(std::string(1, d), c * 30 - 19, r * 30 - 11, Color{10, 20, 30});
    }
  }
  for (int y = 0; y < 278; ++y) {
    for (int x = 0; x < 272; ++x) {
      ASSERT_EQ(rgb(canvas().pixel(x, y)), rgb(want.pixel(x, y))) << x << "," << y;
    }
  }
}

TEST_F(RenderTest, MarkSquareFramesTheCellAndLeavesAWhiteRingBehind) {
  setGrid(std::vector<std::string>(9, "000000000"));
  win().draw_game();
  win().draw_numbers();
  win().mark_square(3, 5);
  win().mark_square(7, 2);
  EXPECT_EQ(win().glob_x, 30);
  EXPECT_EQ(win().glob_y, 180);
  // Cell (3,5): origin (120, 60); its ring is x 121…149, y 61…89.
  for (int i = 121; i <= 149; ++i) {
    EXPECT_EQ(rgb(canvas().pixel(i, 61)), rgb(kWhite)) << i;
    EXPECT_EQ(rgb(canvas().pixel(i, 89)), rgb(kWhite)) << i;
  }
  EXPECT_EQ(rgb(canvas().pixel(121, 75)), rgb(kWhite));
  EXPECT_EQ(rgb(canvas().pixel(149, 75)), rgb(kWhite));
  EXPECT_EQ(rgb(canvas().pixel(122, 62)), rgb(kGrey));
  // Cell (7,2): origin (30, 180).
  EXPECT_EQ(rgb(canvas().pixel(31, 181)), rgb(kFrame));
  EXPECT_EQ(rgb(canvas().pixel(59, 209)), rgb(kFrame));
  EXPECT_EQ(rgb(canvas().pixel(32, 182)), rgb(kGrey));
  EXPECT_EQ(rgb(canvas().pixel(30, 180)), rgb(kBlack));
}

TEST_F(RenderTest, MarkingTheSameCellTwiceKeepsTheFrame) {
  win().mark_square(4, 4);
  win().mark_square(4, 4);
  EXPECT_EQ(rgb(canvas().pixel(91, 91)), rgb(kFrame));
  EXPECT_EQ(rgb(canvas().pixel(119, 119)), rgb(kFrame));
}

TEST_F(RenderTest, DrawNumbersWipesTheFrameButKeepsTheFramedCell) {
  setGrid(std::vector<std::string>(9, "000000000"));
  win().mark_square(2, 2);
  win().draw_numbers();
  EXPECT_EQ(rgb(canvas().pixel(31, 31)), rgb(kGrey));
  EXPECT_EQ(win().glob_x, 30);
  EXPECT_EQ(win().glob_y, 30);
  win().mark_square(5, 5);
  EXPECT_EQ(rgb(canvas().pixel(31, 31)), rgb(kWhite));  // the old cell gains a white ring
}

// Runs of one colour along a line of device pixels: where each begins and how long it is.
struct ColourRun {
  int start, length;
  std::uint32_t colour;
};

std::vector<ColourRun> runs(const Raster& r, int x, int y, int dx, int dy) {
  std::vector<ColourRun> out;
  for (; x < r.deviceWidth() && y < r.deviceHeight(); x += dx, y += dy) {
    const std::uint32_t c =
        r.data()[static_cast<std::size_t>(y) * static_cast<std::size_t>(r.deviceWidth()) + static_cast<std::size_t>(x)];
    const int at = dx != 0 ? x : y;
    if (!out.empty() && out.back().colour == c) {
      ++out.back().length;
    } else {
      out.push_back(ColourRun{at, 1, c});
    }
  }
  return out;
}

constexpr std::uint32_t argbOf(Color c) {
  return 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

// The board drawn by the game on a canvas at a screen's scale: every grid line, frame side and
// ring side of one width, cells within one device pixel of each other, and a device pixel of a
// grid line read back as that line's logical pixel.
TEST_F(RenderTest, OnScaledScreensLinesFramesAndRingsAreEvenAndCellsAlmostEqual) {
  for (const double scale : {1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 3.0}) {
    SCOPED_TRACE("scale " + std::to_string(scale));
    static_cast<Canvas*>(control("Canvas1"))->allocate(scale);
    const Raster& r = canvas();
    EXPECT_LE(std::abs(r.deviceWidth() - 272 * scale), 1.0);
    EXPECT_LE(std::abs(r.deviceHeight() - 278 * scale), 1.0);
    setGrid(std::vector<std::string>(9, "000000000"));
    win().draw_game();
    win().draw_numbers();
    win().mark_square(3, 5);
    win().mark_square(7, 2);  // leaves a white ring in (3, 5)

    for (const bool across : {true, false}) {
      SCOPED_TRACE(across ? "across" : "down");
      // Through the middle of row 3 (or column 5): every cell of that line, the ring in (3, 5).
      const int middle = across ? r.deviceY(75) : r.deviceX(135);
      const auto line = across ? runs(r, 0, middle, 1, 0) : runs(r, middle, 0, 0, 1);
      std::vector<ColourRun> black;
      for (const ColourRun& run : line) {
        if (run.colour == argbOf(kBlack)) black.push_back(run);
      }
      ASSERT_EQ(black.size(), 10u);
      const int width = black[0].length;
      EXPECT_EQ(width, std::max(1, static_cast<int>(std::lround(scale))));
      int smallest = 1 << 20, largest = 0;
      for (std::size_t i = 0; i < black.size(); ++i) {
        EXPECT_EQ(black[i].length, width) << "line " << i;
        // Its device pixels belong to the line's logical pixel, the one before to the cell before.
        const int logical = static_cast<int>(30 * i);
        EXPECT_EQ(across ? r.logicalX(black[i].start) : r.logicalY(black[i].start), logical);
        EXPECT_EQ(across ? r.logicalX(black[i].start + width - 1) : r.logicalY(black[i].start + width - 1), logical);
        if (i > 0) {
          EXPECT_EQ(across ? r.logicalX(black[i].start - 1) : r.logicalY(black[i].start - 1), logical - 1);
          smallest = std::min(smallest, black[i].start - black[i - 1].start);
          largest = std::max(largest, black[i].start - black[i - 1].start);
        }
      }
      EXPECT_LE(largest - smallest, 1) << "cells of " << smallest << " and " << largest << " device pixels";
      // Cell (3, 5): black, a white ring side, grey, a white ring side, black.
      const int before = across ? 4 : 2;  // the grid line before the cell
      const auto ring = std::find_if(line.begin(), line.end(),
                                     [&](const ColourRun& run) { return run.start == black[before].start; });
      ASSERT_TRUE(ring + 4 < line.end());
      EXPECT_EQ(ring[1].colour, argbOf(kWhite));
      EXPECT_EQ(ring[1].length, width);
      EXPECT_EQ(ring[2].colour, argbOf(kGrey));
      EXPECT_EQ(ring[3].colour, argbOf(kWhite));
      EXPECT_EQ(ring[3].length, width);
    }
    // The frame of (7, 2), through the middle of its row: both sides one line wide.
    const auto line = runs(r, 0, r.deviceY(195), 1, 0);
    const auto frame =
        std::find_if(line.begin(), line.end(), [](const ColourRun& run) { return run.colour == argbOf(kFrame); });
    ASSERT_TRUE(frame + 2 < line.end());
    EXPECT_EQ(frame->start, r.deviceX(31));
    EXPECT_EQ(frame[0].length, frame[2].length);
    EXPECT_EQ(frame[0].length, r.deviceX(2) - r.deviceX(1));
    EXPECT_EQ(frame[2].colour, argbOf(kFrame));
  }
}

// At a whole scale every logical pixel is a scale × scale block: the board is the same picture.
TEST_F(RenderTest, AtAWholeScaleTheBoardIsTheUnscaledOneInBlocks) {
  setGrid(std::vector<std::string>(9, "000000000"));
  const auto draw = [&] {
    win().glob_x = win().glob_y = 0;
    win().draw_game();
    win().draw_numbers();
    win().mark_square(3, 5);
    win().mark_square(7, 2);
  };
  draw();
  const std::vector<std::uint32_t> unscaled(canvas().data(), canvas().data() + 272 * 278);
  for (const int scale : {2, 3}) {
    static_cast<Canvas*>(control("Canvas1"))->allocate(scale);
    draw();
    const Raster& r = canvas();
    ASSERT_EQ(r.deviceWidth(), 272 * scale);
    ASSERT_EQ(r.deviceHeight(), 278 * scale);
    int wrong = 0;
    for (int y = 0; y < r.deviceHeight(); ++y) {
      for (int x = 0; x < r.deviceWidth(); ++x) {
        wrong += r.data()[y * r.deviceWidth() + x] != unscaled[static_cast<std::size_t>(y / scale * 272 + x / scale)];
      }
    }
    EXPECT_EQ(wrong, 0) << "scale " << scale;
  }
}

}  // namespace
