// A retained pixel buffer that game drawing writes straight into, with no object built per
// call: the board canvas of both back ends and the headless printed page. The pixel rules are
// exact: an outline or a fill of (x, y, w, h) covers columns x … x + w − 1 and rows
// y … y + h − 1, no antialiasing, everything clipped to the buffer.
//
// A raster may hold more device pixels than logical ones (a high-density or scaled screen).
// Every logical pixel is then a block of whole device pixels, so a picture stays sharp. At an
// integer scale every block is scale × scale. At a fractional scale the blocks differ by one
// device pixel, and a pixel grid (the picture's own period, such as a board's cells) says
// where: the logical pixels next to every multiple of its pitch, where the picture's thin lines
// are, all get the same whole width, and the pixels between them take up the rest.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "toolkit/glyphs.h"
#include "toolkit/surface.h"

// The period of a picture's thin lines: logical pixels whose distance to a multiple of `pitch`
// is below `edge` (on either side) are lines of one width. A pitch of 0 means no period.
struct PixelGrid {
  int pitch = 0;
  int edge = 0;
};

class Raster final : public Surface {
 public:
  // The largest scale a raster takes; a screen beyond it shows the raster scaled.
  static constexpr double kMaxScale = 8;

  // A buffer of width × height logical pixels, all white, at a device scale of 1 to kMaxScale.
  Raster(int width, int height, double scale = 1, PixelGrid grid = {});

  int width() const { return width_; }
  int height() const { return height_; }
  double scale() const { return scale_; }
  int deviceWidth() const { return edgeX_.back(); }
  int deviceHeight() const { return edgeY_.back(); }
  // The first device column of logical column x (0 … width), and the first device row of
  // logical row y (0 … height); values outside are clamped.
  int deviceX(int x) const { return edgeX_[clampIndex(x, width_)]; }
  int deviceY(int y) const { return edgeY_[clampIndex(y, height_)]; }
  // The logical column that holds device column x, and the logical row that holds device row y,
  // clamped to the buffer.
  int logicalX(int x) const;
  int logicalY(int y) const;

  // Device pixels, row by row, each 0xFFRRGGBB (the layout of QImage::Format_RGB32).
  const std::uint32_t* data() const { return pixels_.data(); }
  std::uint32_t* data() { return pixels_.data(); }

  // The colour of logical pixel (x, y) (its top-left device pixel); white outside the buffer.
  Color pixel(int x, int y) const;

  // The glyphs that drawString uses; the built-in digit font until a back end sets others.
  // They must be made for this raster's scale.
  void setGlyphs(std::shared_ptr<const GlyphSet> glyphs);
  const GlyphSet& glyphs() const { return *glyphs_; }

  // True when something was drawn since the last call; clears the mark.
  bool takeDirty() {
    const bool d = dirty_;
    dirty_ = false;
    return d;
  }

  void fillRect(int x, int y, int w, int h, Color c) override;
  void drawRect(int x, int y, int w, int h, Color c, int penWidth, int penHeight) override;
  void drawString(std::string_view text, int x, int baseline, Color c) override;

 private:
  static std::size_t clampIndex(long v, int limit) {
    return static_cast<std::size_t>(v < 0 ? 0 : v > limit ? limit : v);
  }
  // The device position of a text origin at logical v, beyond the buffer's ends too.
  long textOrigin(int v, const std::vector<int>& edges) const;
  // Fills device pixels [x0, x1) × [y0, y1), clipped.
  void fillDevice(int x0, int y0, int x1, int y1, std::uint32_t argb);

  int width_;
  int height_;
  double scale_;
  // Device edges of logical columns and rows: entry i is where pixel i begins, the last entry
  // the device size.
  std::vector<int> edgeX_;
  std::vector<int> edgeY_;
  std::vector<std::uint32_t> pixels_;
  std::shared_ptr<const GlyphSet> glyphs_;
  bool dirty_ = false;
};
