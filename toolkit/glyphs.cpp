// The built-in glyph set: hand-drawn digits and a box for everything else.
#include "toolkit/glyphs.h"

#include <cmath>
#include <string_view>

namespace {

constexpr int kDigitWidth = 7;
constexpr int kDigitHeight = 11;

// Eleven rows of seven pixels per digit; '#' is ink.
constexpr std::string_view kDigits[10][kDigitHeight] = {
    {" ##### ", "##   ##", "##   ##", "##  ###", "## # ##", "## # ##", "### ###", "##   ##", "##   ##", "##   ##",
     " ##### "},
    {"   ##  ", "  ###  ", " ####  ", "   ##  ", "   ##  ", "   ##  ", "   ##  ", "   ##  ", "   ##  ", "   ##  ",
     " ######"},
    {" ##### ", "##   ##", "     ##", "     ##", "    ## ", "   ##  ", "  ##   ", " ##    ", "##     ", "##     ",
     "#######"},
    {" ##### ", "##   ##", "     ##", "     ##", "  #### ", "     ##", "     ##", "     ##", "     ##", "##   ##",
     " ##### "},
    {"    ## ", "   ### ", "  #### ", " ## ## ", "##  ## ", "##  ## ", "#######", "    ## ", "    ## ", "    ## ",
     "    ## "},
    {"#######", "##     ", "##     ", "##     ", "###### ", "     ##", "     ##", "     ##", "     ##", "##   ##",
     " ##### "},
    {"  #### ", " ##    ", "##     ", "##     ", "###### ", "##   ##", "##   ##", "##   ##", "##   ##", "##   ##",
     " ##### "},
    {"#######", "     ##", "     ##", "    ## ", "    ## ", "   ##  ", "   ##  ", "  ##   ", "  ##   ", "  ##   ",
     "  ##   "},
    {" ##### ", "##   ##", "##   ##", "##   ##", " ##### ", "##   ##", "##   ##", "##   ##", "##   ##", "##   ##",
     " ##### "},
    {" ##### ", "##   ##", "##   ##", "##   ##", "##   ##", " ######", "     ##", "     ##", "     ##", "    ## ",
     " ####  "},
};

// The drawing at a device scale: every device pixel takes the drawn pixel it falls in, so an
// integer scale gives scale × scale blocks and a fractional one blocks that differ by one.
int scaledLength(int length, double scale) { return static_cast<int>(std::floor(length * scale + 0.5)); }

Glyph scaled(const std::string_view* rows, int w, int h, int advance, double scale) {
  Glyph g;
  g.advance = scaledLength(advance, scale);
  g.left = 0;
  g.width = scaledLength(w, scale);
  g.height = scaledLength(h, scale);
  g.top = g.height;
  g.mask.assign(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height), 0);
  for (int y = 0; y < g.height; ++y) {
    for (int x = 0; x < g.width; ++x) {
      const bool ink = rows[y * h / g.height][static_cast<std::size_t>(x * w / g.width)] == '#';
      g.mask[static_cast<std::size_t>(y) * static_cast<std::size_t>(g.width) + static_cast<std::size_t>(x)] =
          ink ? 1 : 0;
    }
  }
  return g;
}

// A hollow box five pixels wide and seven high, for every character without a drawn glyph.
Glyph box(double scale) {
  static constexpr std::string_view rows[7] = {"#####", "#   #", "#   #", "#   #", "#   #", "#   #", "#####"};
  return scaled(rows, 5, 7, 7, scale);
}

}  // namespace

std::shared_ptr<const GlyphSet> builtinGlyphs(double scale) {
  if (!(scale >= 1)) scale = 1;
  auto set = std::make_shared<GlyphSet>();
  const Glyph other = box(scale);
  for (auto& g : set->ascii) g = other;
  set->ascii[' '] = Glyph{.advance = scaledLength(4, scale), .left = 0, .top = 0, .width = 0, .height = 0, .mask = {}};
  for (int d = 0; d < 10; ++d) {
    set->ascii[static_cast<std::size_t>('0' + d)] = scaled(kDigits[d], kDigitWidth, kDigitHeight, 9, scale);
  }
  set->fallback = other;
  set->lineHeight = scaledLength(15, scale);
  return set;
}
