// Pixel-exact drawing into a retained buffer, recorded per cell and rasterised when read.
#include "toolkit/raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Decodes one UTF-8 sequence at text[i] and advances i; a malformed byte stands for itself.
char32_t nextCodePoint(std::string_view text, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(text[i++]);
  if (b0 < 0x80) return b0;
  int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : 0;
  char32_t cp = b0 & (0x3F >> extra);
  for (; extra > 0 && i < text.size(); --extra) {
    const auto b = static_cast<unsigned char>(text[i]);
    if ((b & 0xC0) != 0x80) break;
    cp = (cp << 6) | (b & 0x3F);
    ++i;
  }
  return cp;
}

// Device scales this close to a whole number are that number: a screen's ratio may come out a
// hair off after the window system's arithmetic.
double usableScale(double scale) {
  if (!(scale >= 1)) return 1;  // also not a number
  if (scale > Raster::kMaxScale) return Raster::kMaxScale;
  const double whole = std::round(scale);
  return std::abs(scale - whole) < 1e-3 ? whole : scale;
}

// The device edges of `size` logical pixels at `scale` (see the header): entry i is where pixel
// i begins. Multiples of the grid's pitch sit where plain rounding puts them, so no period
// strays more than half a device pixel; inside a period the edge pixels get the line width and
// the others share the rest evenly. At an integer scale this is i × scale throughout.
std::vector<int> deviceEdges(int size, double scale, PixelGrid grid) {
  const auto rounded = [scale](double v) { return static_cast<int>(std::floor(v * scale + 0.5)); };
  const int line = static_cast<int>(std::floor(scale + 0.5));
  const int p = grid.pitch;
  const int e = grid.edge;
  // A period must leave its middle pixels at least one device pixel each.
  const bool periodic =
      p > 0 && e >= 0 && 2 * e < p && static_cast<int>(std::floor(p * scale)) - 2 * e * line >= p - 2 * e;
  std::vector<int> edges(static_cast<std::size_t>(size) + 1);
  for (int i = 0; i <= size; ++i) {
    int edge = rounded(i);
    if (periodic) {
      const int k = i / p;
      const int o = i % p;
      const int a = rounded(double(k) * p);
      const int b = rounded(double(k + 1) * p);
      if (o <= e) {
        edge = a + o * line;
      } else if (o >= p - e) {
        edge = b - (p - o) * line;
      } else {
        const double middle = b - a - 2 * e * line;
        edge = a + e * line + static_cast<int>(std::floor((o - e) * middle / (p - 2 * e) + 0.5));
      }
    }
    edges[static_cast<std::size_t>(i)] = edge;
  }
  return edges;
}

}  // namespace

Raster::Raster(int width, int height, double scale, PixelGrid grid, Drawing drawing)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      scale_(usableScale(scale)),
      edgeX_(deviceEdges(width_, scale_, grid)),
      edgeY_(deviceEdges(height_, scale_, grid)),
      drawing_(drawing),
      pixels_(static_cast<std::size_t>(edgeX_.back()) * static_cast<std::size_t>(edgeY_.back()), 0xFFFFFFFFu),
      glyphs_(builtinGlyphs(scale_)) {}

int Raster::logicalX(int x) const {
  const auto after = std::upper_bound(edgeX_.begin(), edgeX_.end(), x);
  return std::clamp(static_cast<int>(after - edgeX_.begin()) - 1, 0, std::max(width_ - 1, 0));
}

int Raster::logicalY(int y) const {
  const auto after = std::upper_bound(edgeY_.begin(), edgeY_.end(), y);
  return std::clamp(static_cast<int>(after - edgeY_.begin()) - 1, 0, std::max(height_ - 1, 0));
}

Color Raster::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color{255, 255, 255};
  settle();
  const std::uint32_t p = pixels_[static_cast<std::size_t>(deviceY(y)) * static_cast<std::size_t>(deviceWidth()) +
                                  static_cast<std::size_t>(deviceX(x))];
  return Color{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p)};
}

void Raster::keepPicture(Picture& into) const {
  into.pixels.assign(pixels_.begin(), pixels_.end());  // into the storage it had, once it is large enough
  into.ops.clear();
  for (const std::uint16_t index : pending_) {
    const Cell& cell = cells_[index];
    into.ops.insert(into.ops.end(), cell.ops.begin(), cell.ops.begin() + cell.count);
  }
}

void Raster::putPicture(const Picture& picture) {
  if (picture.pixels.size() != pixels_.size()) return;  // kept at another size: not this picture
  pending_.clear();
  cells_.clear();
  freeCells_.clear();
  std::fill(owner_.begin(), owner_.end(), std::uint16_t{0});
  pixels_ = picture.pixels;
  for (const Op& op : picture.ops) paint(op);  // cells never overlap: their order is free
  dirty_ = true;
}

void Raster::setGlyphs(std::shared_ptr<const GlyphSet> glyphs) {
  if (!glyphs) return;
  settle();  // recorded text is drawn with the glyphs it was laid out with
  glyphs_ = std::move(glyphs);
  for (Cell& cell : cells_) {  // the glyph boxes that keys hold are no longer those drawn
    if (cell.live) cell.serial = newSerial();
  }
}

inline Raster::Area Raster::textArea(std::string_view text, int x, int baseline) const {
  if (text.size() == 1 && x >= 0 && x <= width_ && baseline >= 0 && baseline <= height_) {
    // One plain character with its origin on the buffer, the board's every digit: its glyph's
    // box, clipped, with no layout.
    const auto ch = static_cast<unsigned char>(text[0]);
    if (ch < 0x80 && ch != '\r' && ch != '\n') {
      const Glyph& g = glyphs_->glyph(ch);
      const int gx = edgeX_[static_cast<std::size_t>(x)] + g.left;
      const int gy = edgeY_[static_cast<std::size_t>(baseline)] - g.top;
      const Area area{std::max(gx, 0), std::max(gy, 0), std::min(gx + g.width, deviceWidth()),
                      std::min(gy + g.height, deviceHeight())};
      return area.empty() ? Area{} : area;
    }
  }
  return laidOutArea(text, x, baseline);
}

// ---- Recording ------------------------------------------------------------------------------

Raster::CellKey Raster::keyOf(int x, int y, int w, int h, int textX, int baseline) {
  CellKey key;
  key.rect = {x, y, w, h};
  key.x = textX;
  key.baseline = baseline;
  const Cell* cell = cellMadeBy(key.rect);
  if (cell == nullptr || cell->area != deviceArea(x, y, w, h)) return key;  // serial 0: fits no cell
  key.slot = static_cast<std::uint16_t>(cell - cells_.data());
  key.serial = cell->serial;
  for (char d = '1'; d <= '9'; ++d) {
    const Area area = textArea(std::string_view(&d, 1), textX, baseline);
    if (!area.empty() && cell->area.contains(area)) key.inside |= static_cast<std::uint16_t>(1U << (d - '0'));
  }
  return key;
}

void Raster::fillRect(int x, int y, int w, int h, Color c) {
  const Rect rect{x, y, w, h};
  if (Cell* cell = cellMadeBy(rect)) {
    refill(*cell, rect, c);
    return;
  }
  fillAnew(rect, c);
}

void Raster::fillAnew(const Rect& rect, Color c) {
  const Area area = deviceArea(rect.x, rect.y, rect.w, rect.h);
  if (area.empty()) return;
  if (drawing_ == Drawing::Immediate) {
    dirty_ = true;
    paintRect(rect.x, rect.y, rect.w, rect.h, c);
    return;
  }
  if (Cell* cell = cellAt(area.x0, area.y0)) {
    if (cell->area == area) {
      refill(*cell, rect, c);  // made by another rectangle that covers the same pixels
      return;
    }
    if (cell->area.contains(area)) {
      // A smaller area inside a cell (a frame, an inner area): the cell goes to the pixels and
      // makes room, so that the smaller area can become a cell and be refilled cheaply.
      settleCell(*cell);
      release(*cell);
    }
  }
  dirty_ = true;
  fillOutsideCells(area, fillOp(rect, c));
}

void Raster::drawRect(int x, int y, int w, int h, Color c, int penWidth, int penHeight) {
  if (w <= 0 || h <= 0) return;
  const int pw = std::clamp(penWidth, 1, w);
  const int ph = std::clamp(penHeight, 1, h);
  fillRect(x, y, w, ph, c);                         // top
  fillRect(x, y + h - ph, w, ph, c);                // bottom
  fillRect(x, y + ph, pw, h - 2 * ph, c);           // left
  fillRect(x + w - pw, y + ph, pw, h - 2 * ph, c);  // right
}

void Raster::drawString(std::string_view text, int x, int baseline, Color c) {
  const Area area = textArea(text, x, baseline);
  if (area.empty()) return;
  dirty_ = true;
  if (drawing_ == Drawing::Deferred && text.size() <= kTextCapacity) {
    Cell* cell = cellAt(area.x0, area.y0);
    if (cell != nullptr && cell->area.contains(area)) {
      // Written in its place behind what the cell holds.
      if (cell->count == kOpsPerCell) settleCell(*cell);
      recordText(*cell, text, x, baseline, c);
      return;
    }
  }
  drawStringAtOnce(text, x, baseline, c, area);
}

void Raster::drawStringAtOnce(std::string_view text, int x, int baseline, Color c, const Area& area) {
  if (drawing_ == Drawing::Deferred) settleWithin(area);
  paintString(text, x, baseline, c);
}

void Raster::settle() const {
  if (pending_.empty()) return;
  for (const std::uint16_t index : pending_) {
    Cell& cell = cells_[index];
    cell.queued = false;
    settleCell(cell);
  }
  pending_.clear();
}

// ---- Cells ----------------------------------------------------------------------------------

void Raster::settleCell(Cell& cell) const {
  for (std::uint8_t k = 0; k < cell.count; ++k) paint(cell.ops[k]);
  cell.count = 0;
}

void Raster::release(Cell& cell, bool clearOwner) {
  const auto index = static_cast<std::uint16_t>(&cell - cells_.data());
  cell.count = 0;
  cell.live = false;
  cell.serial = 0;
  freeCells_.push_back(index);
  if (!clearOwner) return;
  const auto stride = static_cast<std::size_t>(deviceWidth());
  for (int y = cell.area.y0; y < cell.area.y1; ++y) {
    std::uint16_t* row = owner_.data() + static_cast<std::size_t>(y) * stride;
    std::fill(row + cell.area.x0, row + cell.area.x1, std::uint16_t{0});
  }
}

const std::vector<std::uint16_t>& Raster::cellsMeeting(const Area& area) {
  meeting_.clear();
  if (owner_.empty()) return meeting_;
  // Cells never overlap, and every pixel of a live cell names it in the owner map: the cells
  // that meet the area are those named inside it. Reading the area is far cheaper than
  // looking at every cell when the board has many, as the grid's lines make; and a cell met in
  // a row covers the row up to its right edge, which is skipped.
  const auto stride = static_cast<std::size_t>(deviceWidth());
  for (int y = area.y0; y < area.y1; ++y) {
    const std::uint16_t* row = owner_.data() + static_cast<std::size_t>(y) * stride;
    for (int x = area.x0; x < area.x1; ++x) {
      const std::uint16_t id = row[x];
      if (id == 0) continue;
      const auto index = static_cast<std::uint16_t>(id - 1u);
      x = cells_[index].area.x1 - 1;
      if (std::find(meeting_.begin(), meeting_.end(), index) == meeting_.end()) meeting_.push_back(index);
    }
  }
  return meeting_;
}

void Raster::settleWithin(const Area& area) {
  for (const std::uint16_t index : cellsMeeting(area)) {
    Cell& cell = cells_[index];
    if (cell.count > 0) settleCell(cell);
  }
}

void Raster::fillOutsideCells(const Area& area, const Op& op) {
  const std::vector<std::uint16_t>& meeting = cellsMeeting(area);
  bool inPart = false;
  bool covers = false;
  for (const std::uint16_t index : meeting) (area.contains(cells_[index].area) ? covers : inPart) = true;
  // The fill becomes a cell unless it meets one only in part or no slot is left.
  const bool becomesCell = !inPart && (covers || !freeCells_.empty() || cells_.size() < kMaxCells);
  for (const std::uint16_t index : meeting) {
    Cell& cell = cells_[index];
    if (area.contains(cell.area)) {
      // Covered whole: what it holds is dead. Its pixels go to the new cell, if there is one.
      release(cell, !becomesCell);
    } else {
      settleCell(cell);
    }
  }
  if (!becomesCell) {
    paint(op);
    return;
  }
  std::size_t index = cells_.size();
  if (freeCells_.empty()) {
    cells_.emplace_back();
  } else {
    index = freeCells_.back();
    freeCells_.pop_back();
  }
  Cell& cell = cells_[index];
  cell.area = area;
  cell.made = Rect{op.x, op.y, op.w, op.h};
  cell.live = true;
  cell.serial = newSerial();
  cell.ops[0] = op;
  cell.count = 1;
  if (owner_.empty()) owner_.assign(pixels_.size(), 0);
  const auto stride = static_cast<std::size_t>(deviceWidth());
  const auto id = static_cast<std::uint16_t>(index + 1);
  for (int y = area.y0; y < area.y1; ++y) {
    std::uint16_t* row = owner_.data() + static_cast<std::size_t>(y) * stride;
    std::fill(row + area.x0, row + area.x1, id);
  }
  queue(cell);
}

// ---- Geometry -------------------------------------------------------------------------------

Raster::Area Raster::deviceArea(int x, int y, int w, int h) const {
  if (w <= 0 || h <= 0) return {};
  // Ends are summed in long and clamped to the buffer before they are mapped, so that nothing
  // overflows far outside it.
  return Area{edgeX_[clampIndex(x, width_)], edgeY_[clampIndex(y, height_)], edgeX_[clampIndex(long{x} + w, width_)],
              edgeY_[clampIndex(long{y} + h, height_)]};
}

long Raster::textOrigin(int v, const std::vector<int>& edges) const {
  const int size = static_cast<int>(edges.size()) - 1;
  if (v >= 0 && v <= size) return edges[static_cast<std::size_t>(v)];
  // Outside the buffer the scale goes on, so that a text begun there reaches in where it should.
  const int from = v < 0 ? 0 : size;
  return edges[static_cast<std::size_t>(from)] + static_cast<long>(std::floor((double(v) - from) * scale_));
}

template <class Visit>
void Raster::layOut(std::string_view text, int x, int baseline, Visit&& visit) const {
  long penX = textOrigin(x, edgeX_);
  long baseY = textOrigin(baseline, edgeY_);
  const long startX = penX;
  std::size_t i = 0;
  while (i < text.size()) {
    const char32_t cp = nextCodePoint(text, i);
    if (cp == U'\r' || cp == U'\n') {
      if (cp == U'\r' && i < text.size() && text[i] == '\n') ++i;
      penX = startX;
      baseY += glyphs_->lineHeight;
      continue;
    }
    const Glyph& g = glyphs_->glyph(cp);
    visit(g, penX + g.left, baseY - g.top);
    penX += g.advance;
    if (penX > (long{1} << 30)) break;  // nothing further can land inside the buffer
  }
}

Raster::Area Raster::laidOutArea(std::string_view text, int x, int baseline) const {
  long x0 = deviceWidth();
  long y0 = deviceHeight();
  long x1 = 0;
  long y1 = 0;
  layOut(text, x, baseline, [&](const Glyph& g, long gx, long gy) {
    const long gx0 = std::max(gx, 0L);
    const long gy0 = std::max(gy, 0L);
    const long gx1 = std::min(gx + g.width, long{deviceWidth()});
    const long gy1 = std::min(gy + g.height, long{deviceHeight()});
    if (gx0 >= gx1 || gy0 >= gy1) return;  // no pixel of this glyph lands
    x0 = std::min(x0, gx0);
    y0 = std::min(y0, gy0);
    x1 = std::max(x1, gx1);
    y1 = std::max(y1, gy1);
  });
  if (x0 >= x1 || y0 >= y1) return {};
  return Area{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1)};
}

// ---- Pixels ---------------------------------------------------------------------------------

void Raster::paint(const Op& op) const {
  if (op.text) {
    paintString(std::string_view(op.chars.data(), op.length), op.x, op.y, op.color);
  } else {
    paintRect(op.x, op.y, op.w, op.h, op.color);
  }
}

void Raster::fillDevice(int x0, int y0, int x1, int y1, std::uint32_t value) const {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, deviceWidth());
  y1 = std::min(y1, deviceHeight());
  if (x0 >= x1 || y0 >= y1) return;
  const auto stride = static_cast<std::size_t>(deviceWidth());
  // Fill the first row, then copy it: a block copy is far faster than a store per pixel.
  std::uint32_t* first = pixels_.data() + static_cast<std::size_t>(y0) * stride + x0;
  std::fill(first, first + (x1 - x0), value);
  const std::size_t bytes = static_cast<std::size_t>(x1 - x0) * sizeof(std::uint32_t);
  for (int y = y0 + 1; y < y1; ++y) {
    std::memcpy(pixels_.data() + static_cast<std::size_t>(y) * stride + x0, first, bytes);
  }
}

void Raster::paintRect(int x, int y, int w, int h, Color c) const {
  const Area a = deviceArea(x, y, w, h);
  fillDevice(a.x0, a.y0, a.x1, a.y1, argb(c));
}

void Raster::paintString(std::string_view text, int x, int baseline, Color c) const {
  const std::uint32_t value = argb(c);
  const auto stride = static_cast<std::size_t>(deviceWidth());
  layOut(text, x, baseline, [&](const Glyph& g, long gx, long gy) {
    for (int row = 0; row < g.height; ++row) {
      const long py = gy + row;
      if (py < 0 || py >= deviceHeight()) continue;
      std::uint32_t* line = pixels_.data() + static_cast<std::size_t>(py) * stride;
      const std::uint8_t* m = g.mask.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(g.width);
      for (int col = 0; col < g.width; ++col) {
        const long px = gx + col;
        if (m[col] != 0 && px >= 0 && px < deviceWidth()) line[px] = value;
      }
    }
  });
}
