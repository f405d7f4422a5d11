// Deferred drawing: whatever is read back from a raster, whenever it is read, equals what drawing
// every call at once gives, over long mixed sequences of fills, outlines and text.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "toolkit/raster.h"

namespace {

constexpr int kWidth = 272;
constexpr int kHeight = 278;

std::vector<std::uint32_t> pixelsOf(const Raster& r) {
  return {r.data(), r.data() + static_cast<std::size_t>(r.deviceWidth()) * static_cast<std::size_t>(r.deviceHeight())};
}

// The built-in glyphs with every digit's ink inverted, so that text drawn with the wrong set
// shows.
std::shared_ptr<const GlyphSet> otherGlyphs(double scale) {
  auto set = std::make_shared<GlyphSet>(*builtinGlyphs(scale));
  for (char d = '0'; d <= '9'; ++d) {
    for (auto& ink : set->ascii[static_cast<std::size_t>(d)].mask) ink = ink != 0 ? 0 : 1;
  }
  return set;
}

// Draws the same calls on a deferred and an immediate raster and compares all their pixels
// whenever the sequence reads.
class Twin {
 public:
  Twin(double scale, PixelGrid grid)
      : deferred_(kWidth, kHeight, scale, grid), immediate_(kWidth, kHeight, scale, grid, Raster::Drawing::Immediate) {}

  template <class Draw>
  void both(Draw draw) {
    draw(deferred_);
    draw(immediate_);
  }
  Raster& deferred() { return deferred_; }

  // True when every pixel agrees; says where the first difference is otherwise.
  ::testing::AssertionResult same() {
    const auto a = pixelsOf(deferred_);
    const auto b = pixelsOf(immediate_);
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (a[i] != b[i]) {
        const auto w = static_cast<std::size_t>(deferred_.deviceWidth());
        char text[128];
        std::snprintf(text, sizeof text, "device pixel (%zu, %zu): %08x read back, %08x drawn at once", i % w, i / w,
                      static_cast<unsigned>(a[i]), static_cast<unsigned>(b[i]));
        return ::testing::AssertionFailure() << text;
      }
    }
    return ::testing::AssertionSuccess();
  }

 private:
  Raster deferred_;
  Raster immediate_;
};

TEST(DeferredRaster, ReadsBackWhatImmediateDrawingGivesWheneverItIsRead) {
  // Calls in the board's geometry (cells, their frames and inner areas, digits on their
  // baselines, the grid) mixed with whole-canvas fills, rectangles of any size and place, text
  // across cells, line breaks, long and non-ASCII text, and a change of glyphs.
  const std::vector<std::string> texts = {"7", "12", "123456789", "4\r5", "\xC3\xA4", "x", " ", "", "0123456789012"};
  // Whole scales, and a fractional one whose blocks differ in size along the board's period.
  for (const double scale : {1.0, 2.0, 1.75}) {
    Twin twin(scale, scale == 1.75 ? PixelGrid{30, 2} : PixelGrid{});
    const auto builtin = builtinGlyphs(scale);
    const auto other = otherGlyphs(scale);
    std::mt19937 rnd(12345u + static_cast<unsigned>(scale * 4));
    const auto pick = [&](int n) { return static_cast<int>(rnd() % static_cast<unsigned>(n)); };
    int reads = 0;
    for (int step = 0; step < 40000; ++step) {
      const Color c{static_cast<std::uint8_t>(pick(4) * 60), static_cast<std::uint8_t>(pick(3) * 100), 7};
      const int x0 = pick(10) * 30;
      const int y0 = pick(10) * 30;
      switch (pick(16)) {
        case 0:
        case 1:
        case 2:
        case 3:  // a cell's interior, as the solver and the board fill it
          twin.both([&](Raster& r) { r.fillRect(x0 + 1, y0 + 1, 29, 29, c); });
          break;
        case 4:
        case 5:
        case 6: {  // a digit on the cell's baseline
          const std::string digit(1, static_cast<char>('0' + pick(10)));
          twin.both([&](Raster& r) { r.drawString(digit, x0 + 11, y0 + 19, c); });
          break;
        }
        case 7:  // the selection frame and the entry's inner area
          twin.both([&](Raster& r) { r.drawRect(x0 + 1, y0 + 1, 29, 29, c, 1, 1); });
          break;
        case 8:
          twin.both([&](Raster& r) { r.fillRect(x0 + 2, y0 + 2, 27, 27, c); });
          break;
        case 9: {  // a grid line's outline, sharing its edges with the neighbours'
          const int pen = 1 + pick(2);
          twin.both([&](Raster& r) { r.drawRect(x0, y0, 31, 31, c, pen, 1); });
          break;
        }
        case 10: {
          const int x = pick(kWidth + 40) - 20, y = pick(kHeight + 40) - 20, w = pick(60) - 2, h = pick(60) - 2;
          twin.both([&](Raster& r) { r.fillRect(x, y, w, h, c); });
          break;
        }
        case 11: {
          const std::string& t = texts[static_cast<std::size_t>(pick(static_cast<int>(texts.size())))];
          const int x = pick(kWidth + 20) - 10, y = pick(kHeight + 20) - 5;
          twin.both([&](Raster& r) { r.drawString(t, x, y, c); });
          break;
        }
        case 12:
          if (pick(20) == 0) twin.both([&](Raster& r) { r.fillRect(0, 0, kWidth, kHeight, c); });
          if (pick(50) == 0) {
            const auto& glyphs = pick(2) == 0 ? builtin : other;
            twin.both([&](Raster& r) { r.setGlyphs(glyphs); });
          }
          break;
        default:  // a read now and then: a presented frame, a test looking at a pixel
          if (pick(8) == 0) {
            ++reads;
            if (pick(2) == 0) {
              ASSERT_TRUE(twin.same()) << "scale " << scale << ", step " << step;
            } else {
              const int x = pick(kWidth), y = pick(kHeight);
              Color a, b;
              twin.both([&](Raster& r) { (&r == &twin.deferred() ? a : b) = r.pixel(x, y); });
              ASSERT_EQ(a, b) << "scale " << scale << ", step " << step << ", pixel (" << x << ", " << y << ")";
            }
          }
          break;
      }
    }
    EXPECT_TRUE(twin.same()) << "scale " << scale;
    EXPECT_GT(reads, 500);
  }
}

TEST(DeferredRaster, DrawingMarksItDirtyAndReadingDoesNot) {
  // A presenter takes the mark, then reads the pixels to show them: the read must not ask for
  // another frame, or frames would follow one another with nothing new.
  Raster r(60, 40, 1);
  EXPECT_FALSE(r.takeDirty());
  r.fillRect(1, 1, 29, 29, Color{1, 2, 3});
  r.drawString("5", 11, 19, Color{0, 0, 0});
  EXPECT_TRUE(r.takeDirty());
  EXPECT_EQ(r.pixel(1, 1), (Color{1, 2, 3}));
  (void)r.data();
  EXPECT_FALSE(r.takeDirty());
  r.fillRect(100, 100, 5, 5, Color{1, 2, 3});  // wholly outside: nothing drawn
  r.drawString("5", 200, 300, Color{0, 0, 0});
  EXPECT_FALSE(r.takeDirty());
}

}  // namespace
