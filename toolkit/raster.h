// A retained pixel buffer that game drawing goes into, with no object built per call: the board
// canvas of both back ends and the headless printed page. The pixel rules are exact: an outline
// or a fill of (x, y, w, h) covers columns x … x + w − 1 and rows y … y + h − 1, no
// antialiasing, everything clipped to the buffer.
//
// A raster may hold more device pixels than logical ones (a high-density or scaled screen).
// Every logical pixel is then a block of whole device pixels, so a picture stays sharp. At an
// integer scale every block is scale × scale. At a fractional scale the blocks differ by one
// device pixel, and a pixel grid (the picture's own period, such as a board's cells) says
// where: the logical pixels next to every multiple of its pitch, where the picture's thin lines
// are, all get the same whole width, and the pixels between them take up the rest.
//
// Drawing is recorded per cell and rasterised only when pixels are read or presented. A cell is
// the area of a fill that overlaps no other cell: a later fill of the same area makes everything
// recorded in it dead, and text that lies inside it is kept in order behind its fill. The
// solver repaints a cell millions of times a second while the screen shows some sixty frames,
// so only the last state of each changed cell is ever rasterised. Whatever reads the pixels
// (data(), pixel()) sees exactly what drawing every call at once would have given.
#pragma once

#include <algorithm>
#include <array>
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
  // A rectangle in logical coordinates, as a fill names it.
  struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
  };

  // Deferred: recorded per cell as described above. Immediate: every call writes its pixels at
  // once (the reference that the deferred drawing must match).
  enum class Drawing { Deferred, Immediate };

  // The largest scale a raster takes; a screen beyond it shows the raster scaled.
  static constexpr double kMaxScale = 8;

  // A buffer of width × height logical pixels, all white, at a device scale of 1 to kMaxScale.
  Raster(int width, int height, double scale = 1, PixelGrid grid = {}, Drawing drawing = Drawing::Deferred);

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

  // A colour as one device pixel of the buffer: 0xFFRRGGBB.
  static constexpr std::uint32_t argb(Color c) {
    return 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | std::uint32_t{c.b};
  }

  // Device pixels, row by row, each 0xFFRRGGBB (the layout of QImage::Format_RGB32), with
  // everything drawn so far rasterised.
  const std::uint32_t* data() const {
    settle();
    return pixels_.data();
  }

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

  // The picture as it was at one time: its device pixels and what was recorded and not yet in
  // them. Its storage is kept from one time to the next.
  class Picture;
  // Keeps the picture as it is now, and puts such a picture back. What was drawn since is dead;
  // the cells are made anew by the drawing that follows.
  void keepPicture(Picture& into) const;
  void putPicture(const Picture& picture);

  // Rasterises what is recorded and not yet in the pixels. Reading the pixels does it first;
  // it changes nothing that can be read.
  void settle() const;

  // The two steps that a search repeats millions of times on one cell, put a character into
  // it and fill it again, without looking the cell up each time. A key is found once, by the
  // rectangle of the fill that made the cell and the text origin of the characters it takes; it
  // holds each character's glyph box. fillKnown and putCharKnown do exactly what fillRect and
  // drawString with the same arguments do, and fall back to them when the key has gone stale
  // (the cell was drawn over by something else since) or the glyph does not lie inside the cell.
  struct CellKey {
    Rect rect;
    int x = 0;
    int baseline = 0;
    std::uint32_t serial = 0;  // the cell's, while it lives; 0 for none
    std::uint16_t slot = 0;
    std::uint16_t inside = 0;  // bit d: the glyph of digit d lies inside the cell
  };
  CellKey keyOf(int x, int y, int w, int h, int textX, int baseline);
  [[gnu::always_inline]] void fillKnown(const CellKey& key, Color c) {
    if (fits(key)) {
      refill(cells_[key.slot], key.rect, c);
    } else {
      fillRect(key.rect.x, key.rect.y, key.rect.w, key.rect.h, c);
    }
  }
  // `digit` is "1" to "9".
  [[gnu::always_inline]] void putCharKnown(const CellKey& key, char digit, Color c) {
    if (!fits(key) || (key.inside & (1U << (digit - '0'))) == 0 || cells_[key.slot].count == kOpsPerCell) {
      drawString(std::string_view(&digit, 1), key.x, key.baseline, c);
      return;
    }
    dirty_ = true;
    recordText(cells_[key.slot], std::string_view(&digit, 1), key.x, key.baseline, c);
  }

  void fillRect(int x, int y, int w, int h, Color c) override;
  void drawRect(int x, int y, int w, int h, Color c, int penWidth, int penHeight) override;
  void drawString(std::string_view text, int x, int baseline, Color c) override;

 private:
  // Device pixels [x0, x1) × [y0, y1).
  struct Area {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    bool contains(const Area& o) const { return x0 <= o.x0 && y0 <= o.y0 && o.x1 <= x1 && o.y1 <= y1; }
    bool meets(const Area& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    friend bool operator==(const Area&, const Area&) = default;
  };

  // One recorded call, in logical coordinates as it was made. Text is held inline, so a short
  // text costs no allocation; a longer one is drawn at once.
  static constexpr std::size_t kTextCapacity = 8;
  struct Op {
    bool text = false;
    std::uint8_t length = 0;
    Color color;
    int x = 0;
    int y = 0;  // the baseline of a text
    int w = 0;
    int h = 0;
    std::array<char, kTextCapacity> chars{};
  };

  static constexpr std::size_t kOpsPerCell = 4;
  struct Cell {
    Area area;
    Rect made;  // the fill that made the cell: the same fill again covers exactly its area
    std::array<Op, kOpsPerCell> ops;
    std::uint8_t count = 0;    // ops recorded and not yet rasterised
    bool live = false;         // the slot holds a cell
    std::uint32_t serial = 0;  // while live: unique among the raster's cells, never 0
    bool queued = false;       // the slot is in pending_
  };
  // At most this many cells at a time; a fill beyond them is drawn at once.
  static constexpr std::size_t kMaxCells = 4096;

  static std::size_t clampIndex(long v, int limit) {
    return static_cast<std::size_t>(v < 0 ? 0 : v > limit ? limit : v);
  }
  // The device position of a text origin at logical v, beyond the buffer's ends too.
  long textOrigin(int v, const std::vector<int>& edges) const;
  // The clipped device area of a logical rectangle.
  Area deviceArea(int x, int y, int w, int h) const;
  // The device area that a text's glyph boxes cover, clipped; empty if none lands. One plain
  // character at an origin on the buffer is read from its glyph; other text is laid out.
  Area textArea(std::string_view text, int x, int baseline) const;
  Area laidOutArea(std::string_view text, int x, int baseline) const;
  // Calls visit(glyph, left, top) with device coordinates for every glyph of a text.
  template <class Visit>
  void layOut(std::string_view text, int x, int baseline, Visit&& visit) const;

  // The pixel writers.
  void paintRect(int x, int y, int w, int h, Color c) const;
  void paintString(std::string_view text, int x, int baseline, Color c) const;
  void fillDevice(int x0, int y0, int x1, int y1, std::uint32_t argb) const;
  void paint(const Op& op) const;

  // Text of at most kTextCapacity characters, lying inside the cell, recorded behind what the
  // cell holds; the cell has room for one more call. Its size and the characters past its
  // length are never read.
  [[gnu::always_inline]] void recordText(Cell& cell, std::string_view text, int x, int baseline, Color c) {
    Op& op = cell.ops[cell.count++];
    op.text = true;
    op.length = static_cast<std::uint8_t>(text.size());
    op.color = c;
    op.x = x;
    op.y = baseline;
    std::copy(text.begin(), text.end(), op.chars.begin());
    queue(cell);
  }
  // The key's cell still lives.
  [[gnu::always_inline]] bool fits(const CellKey& key) const {
    return key.serial != 0 && key.slot < cells_.size() && cells_[key.slot].serial == key.serial;
  }
  std::uint32_t newSerial() {
    if (nextSerial_ == 0) nextSerial_ = 1;  // after a wrap-around: 0 fits no cell
    return nextSerial_++;
  }

  // The cell that holds device pixel (x, y), or nullptr.
  Cell* cellAt(int x, int y) {
    if (owner_.empty()) return nullptr;
    const std::uint16_t id =
        owner_[static_cast<std::size_t>(y) * static_cast<std::size_t>(deviceWidth()) + static_cast<std::size_t>(x)];
    return id == 0 ? nullptr : &cells_[id - 1u];
  }
  // The cell that a fill of this rectangle made, or nullptr: the cheap question that every
  // fill asks first, since filling a cell again is by far the most common drawing.
  Cell* cellMadeBy(const Rect& rect) {
    if (owner_.empty() || static_cast<unsigned>(rect.x) >= static_cast<unsigned>(width_) ||
        static_cast<unsigned>(rect.y) >= static_cast<unsigned>(height_)) {
      return nullptr;
    }
    Cell* cell = cellAt(edgeX_[static_cast<std::size_t>(rect.x)], edgeY_[static_cast<std::size_t>(rect.y)]);
    return cell != nullptr && cell->made == rect ? cell : nullptr;
  }
  // A fill of the cell that cellMadeBy found (or of the same pixels).
  [[gnu::always_inline]] void refill(Cell& cell, const Rect& rect, Color c) {
    dirty_ = true;
    cell.made = rect;
    cell.ops[0] = fillOp(rect, c);
    cell.count = 1;
    queue(cell);
  }
  // A fill that no cell was made by.
  void fillAnew(const Rect& rect, Color c);
  // Text that no cell takes: drawn into the pixels at once, over what lies below it.
  void drawStringAtOnce(std::string_view text, int x, int baseline, Color c, const Area& area);
  // Puts a cell in the list of those that settle() rasterises.
  [[gnu::always_inline]] void queue(Cell& cell) const {
    if (cell.queued) return;
    cell.queued = true;
    pending_.push_back(static_cast<std::uint16_t>(&cell - cells_.data()));
  }
  // Rasterises what a cell holds; the cell stays.
  void settleCell(Cell& cell) const;
  // Forgets a cell and what it holds. Its pixels are marked as no cell's unless `clearOwner`
  // is false: a new cell that covers it is about to take them.
  void release(Cell& cell, bool clearOwner = true);
  // Rasterises every cell that meets the area, so that something drawn at once over it lands
  // in order.
  void settleWithin(const Area& area);
  // The indices of the live cells that meet the area, in meeting_.
  const std::vector<std::uint16_t>& cellsMeeting(const Area& area);
  // A fill that no cell holds as it is: it swallows the cells it covers and becomes a cell of
  // its own, or, where it meets a cell only in part, is drawn at once.
  void fillOutsideCells(const Area& area, const Op& op);
  static Op fillOp(const Rect& rect, Color c) {
    Op op;
    op.color = c;
    op.x = rect.x;
    op.y = rect.y;
    op.w = rect.w;
    op.h = rect.h;
    return op;
  }

  int width_;
  int height_;
  double scale_;
  // Device edges of logical columns and rows: entry i is where pixel i begins, the last entry
  // the device size.
  std::vector<int> edgeX_;
  std::vector<int> edgeY_;
  Drawing drawing_;
  // The pixels and the record behind them change when something reads: rasterising what was
  // recorded is no change that a reader can see.
  mutable std::vector<std::uint32_t> pixels_;
  mutable std::vector<Cell> cells_;
  mutable std::vector<std::uint16_t> pending_;  // indices of cells that may hold ops
  std::vector<std::uint16_t> freeCells_;        // indices of slots without a cell
  std::vector<std::uint16_t> owner_;            // per device pixel: cell index + 1, or 0
  std::vector<std::uint16_t> meeting_;          // cellsMeeting's answer, its storage kept
  std::shared_ptr<const GlyphSet> glyphs_;
  bool dirty_ = false;
  // The serial that the next cell gets: a cell is known by it from the fill that makes it to
  // its release, so that a CellKey found before is recognised as stale.
  std::uint32_t nextSerial_ = 1;
};

class Raster::Picture {
 public:
  // Whether a picture was kept in it.
  bool kept() const { return !pixels.empty(); }

 private:
  friend class Raster;
  std::vector<std::uint32_t> pixels;
  std::vector<Op> ops;  // in the order each cell recorded them
};
