// The main window as the Qt back end shows it: sizes, fixed control positions, what the controls
// show, and the canvas showing exactly the raster's pixels.
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/startup.h"
#include "model/fenster1.h"
#include "qt/qt_fixture.h"
#include "toolkit/qt/canvas_widget.h"
#include "toolkit/qt/font_glyphs.h"

namespace {

TEST_F(QtTest, MainWindowHasItsContentSizeAndEveryControlAtItsPlace) {
  InitPluginEntrypoints();
  Fenster1& win = Fenster1::instance();
  settle();
  QtWindowPeer& peer = peerOf(win);
  EXPECT_EQ(peer.widget()->windowTitle(), "BrovaneSudoku");
  EXPECT_TRUE(peer.widget()->isVisible());
  ASSERT_NE(peer.menuBar(), nullptr);
  EXPECT_EQ(peer.content()->size(), QSize(313, 387));
  // The menu bar sits above the content area, which begins right below it.
  EXPECT_EQ(peer.content()->y(), peer.menuBar()->geometry().bottom() + 1);
  EXPECT_EQ(peer.widget()->height(), peer.menuBar()->height() + 387);
  // Made as small as it goes, the window still shows the board and its buttons whole.
  peer.widget()->resize(200, 200);
  settle();
  EXPECT_EQ(peer.content()->size(), QSize(313, 387));
  peer.widget()->resize(640, 480);
  settle();
  EXPECT_EQ(peer.content()->size(), QSize(640, 480 - peer.menuBar()->height())) << "it may grow";
  peer.widget()->resize(313, peer.menuBar()->height() + 387);
  settle();

  struct Place {
    const char* name;
    int left, top, width, height;
  };
  static constexpr Place kPlaces[] = {
      {"EditField1", 304, 30, 214, 272},   {"Canvas1", 20, 30, 272, 278},      {"EditField2", 530, 14, 142, 22},
      {"EditField3", 530, 53, 142, 22},    {"EditField4", 530, 92, 142, 22},   {"EditField5", 530, 126, 142, 22},
      {"BevelButton1", 26, 320, 23, 22},   {"BevelButton2", 55, 320, 23, 22},  {"BevelButton3", 85, 320, 23, 22},
      {"BevelButton4", 115, 320, 23, 22},  {"BevelButton5", 145, 320, 23, 22}, {"BevelButton6", 175, 320, 23, 22},
      {"BevelButton7", 205, 320, 23, 22},  {"BevelButton8", 235, 320, 23, 22}, {"BevelButton9", 265, 320, 23, 22},
      {"BevelButton10", 26, 349, 56, 22},  {"BevelButton11", 95, 349, 56, 22}, {"BevelButton12", 163, 349, 56, 22},
      {"BevelButton13", 555, 251, 60, 22}, {"EditField6", 530, 160, 142, 22},  {"BevelButton14", 232, 349, 56, 22},
  };
  ASSERT_EQ(win.controls.size(), std::size(kPlaces));
  for (const Place& p : kPlaces) {
    QWidget* w = widgetOf(win, p.name);
    ASSERT_NE(w, nullptr) << p.name;
    EXPECT_EQ(w->parentWidget(), peer.content()) << p.name;
    EXPECT_EQ(w->geometry(), QRect(p.left, p.top, p.width, p.height)) << p.name;
    // Every control takes the keyboard focus, with Tab as with a click, but those beyond the
    // window's content width, where nobody sees them.
    EXPECT_EQ(w->focusPolicy(), p.left < win.contentWidth ? Qt::StrongFocus : Qt::NoFocus) << p.name;
  }
  EXPECT_NE(qobject_cast<QPlainTextEdit*>(widgetOf(win, "EditField1")), nullptr);
  auto* digit = qobject_cast<QPushButton*>(widgetOf(win, "BevelButton1"));
  auto* start = qobject_cast<QPushButton*>(widgetOf(win, "BevelButton14"));
  ASSERT_TRUE(digit && start);
  EXPECT_EQ(digit->text(), "1");
  EXPECT_TRUE(digit->font().bold());
  EXPECT_EQ(start->text(), "Start");
  EXPECT_FALSE(start->font().bold());

  // Resizing moves nothing: the controls keep their pixel positions.
  peer.widget()->resize(600, 500);
  settle();
  EXPECT_EQ(widgetOf(win, "Canvas1")->geometry(), QRect(20, 30, 272, 278));
  EXPECT_EQ(widgetOf(win, "BevelButton14")->geometry(), QRect(232, 349, 56, 22));
}

TEST_F(QtTest, ControlsFollowTheirStateAndTheMoveLogBreaksAtCarriageReturns) {
  ProbeWindow& w = probe();
  Control* log = w.control("Log");
  editTextSetter(log, "1: a\r2: b\r");
  EXPECT_EQ(qobject_cast<QPlainTextEdit*>(widgetOf(w, "Log"))->toPlainText(), "1: a\n2: b\n");
  EXPECT_TRUE(qobject_cast<QPlainTextEdit*>(widgetOf(w, "Log"))->isReadOnly());

  Control* button = w.control("Button1");
  controlEnabledSetter(button, false);
  EXPECT_FALSE(widgetOf(w, "Button1")->isEnabled());
  controlHelpTagSetter(w.control("Canvas1"), "Hier geht 37");
  EXPECT_EQ(widgetOf(w, "Canvas1")->toolTip(), "Hier geht 37");

  // A click on a disabled button does nothing; on an enabled one it runs the Action once.
  auto* push = qobject_cast<QPushButton*>(widgetOf(w, "Button1"));
  push->click();
  EXPECT_EQ(w.actions, 0);
  controlEnabledSetter(button, true);
  push->click();
  EXPECT_EQ(w.actions, 1);
}

// Draws the same shapes on the Qt canvas's raster and on a headless one.
void drawShapes(Surface& s) {
  s.fillRect(0, 0, 60, 40, Color{236, 236, 236});
  s.drawRect(0, 0, 31, 31, Color{0, 0, 0}, 1, 1);
  s.drawRect(1, 1, 29, 29, Color{0, 0, 240}, 1, 1);
  s.fillRect(33, 5, 20, 30, Color{100, 0, 0});
  s.drawRect(40, 12, 10, 8, Color{0, 127, 0}, 2, 3);
}

void expectCanvasShows(QWidget* canvasWidget, const Raster& expected) {
  const QImage shown = canvasWidget->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), QSize(expected.deviceWidth(), expected.deviceHeight()));
  int wrong = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const QRgb want = expected.data()[y * expected.deviceWidth() + x];
      if (shown.pixel(x, y) != want && ++wrong <= 5) {
        ADD_FAILURE() << "device pixel (" << x << ", " << y << "): " << std::hex << shown.pixel(x, y) << " != " << want;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(QtTest, CanvasShowsTheRasterPixelForPixel) {
  ProbeWindow& w = probe();
  auto* canvas = static_cast<Canvas*>(w.control("Canvas1"));
  ASSERT_EQ(canvas->raster()->scale(), 1);
  drawShapes(*canvas->raster());
  Raster headless(60, 40, 1);
  drawShapes(headless);
  expectCanvasShows(widgetOf(w, "Canvas1"), headless);
}

// A scaled screen, whole or fractional, gets a raster of its own device pixels, shown one for
// one, and clicks land on the logical canvas pixel shown under the pointer.
class ScaledQtTest : public QtTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    setenv("QT_SCALE_FACTOR", GetParam(), 1);
    QtTest::SetUp();
  }
  void TearDown() override {
    QtTest::TearDown();
    unsetenv("QT_SCALE_FACTOR");
  }
};

TEST_P(ScaledQtTest, CanvasShowsTheRasterOneForOneAndClicksLandOnTheColumnShown) {
  const double scale = std::atof(GetParam());
  ProbeWindow& w = probe();
  auto* canvas = static_cast<Canvas*>(w.control("Canvas1"));
  ASSERT_DOUBLE_EQ(canvas->raster()->scale(), scale);
  drawShapes(*canvas->raster());
  Raster headless(60, 40, scale);
  drawShapes(headless);
  QWidget* cw = widgetOf(w, "Canvas1");
  expectCanvasShows(cw, headless);

  // Every logical column (then every row) in a colour of its own, read back from the whole
  // window as the screen shows it: a click on any device pixel of the canvas reaches the column
  // (the row) shown there.
  const QPointF offset = cw->mapTo(cw->window(), QPointF(0, 0));
  for (const bool columns : {true, false}) {
    SCOPED_TRACE(columns ? "columns" : "rows");
    const int count = columns ? 60 : 40;
    for (int i = 0; i < count; ++i) {
      const Color c{static_cast<std::uint8_t>(i), 50, 200};
      columns ? canvas->raster()->fillRect(i, 0, 1, 40, c) : canvas->raster()->fillRect(0, i, 60, 1, c);
    }
    const QImage shown = peerOf(w).widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Device pixels along the middle of the canvas, the other way.
    const double across = (columns ? offset.y() + 20 : offset.x() + 30) * scale;
    const double from = (columns ? offset.x() : offset.y()) * scale;
    int checked = 0;
    for (int m = static_cast<int>(std::ceil(from)); m < from + count * scale - 1; ++m) {
      const QPoint device = columns ? QPoint(m, static_cast<int>(across)) : QPoint(static_cast<int>(across), m);
      const QRgb seen = shown.pixel(device);
      ASSERT_TRUE(qGreen(seen) == 50 && qBlue(seen) == 200) << "device pixel " << m << " shows no canvas pixel";
      // The pointer on that device pixel, as the window system reports it to the window: in
      // logical pixels, which Qt rounds on the way to the widget.
      const QPointF pos = QPointF(device) / scale;
      w.clicks.clear();
      for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, pos, pos, pos, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(cw->window()->windowHandle(), &event);
      }
      ASSERT_EQ(w.clicks.size(), 1u);
      EXPECT_EQ(columns ? w.clicks[0].first : w.clicks[0].second, qRed(seen)) << "device pixel " << m;
      ++checked;
    }
    EXPECT_GE(checked, static_cast<int>((count - 2) * scale));
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledQtTest, ::testing::Values("1.25", "1.5", "1.75", "2", "2.5", "3"),
                         [](const auto& info) {
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), '.', '_');
                           return "Scale" + name;
                         });

TEST_F(QtTest, DigitGlyphsFitTheCellFromTheirBaselineOrigin) {
  ProbeWindow& w = probe();
  const GlyphSet& glyphs = static_cast<Canvas*>(w.control("Canvas1"))->raster()->glyphs();
  for (char d = '1'; d <= '9'; ++d) {
    const Glyph& g = glyphs.glyph(static_cast<char32_t>(d));
    EXPECT_GE(g.height, 10) << d;
    EXPECT_LE(g.height, 12) << d;
    // Drawn from (x0 + 11, y0 + 19), the ink stays inside the inner area x0 + 2 … x0 + 28.
    EXPECT_GE(11 + g.left, 2) << d;
    EXPECT_LE(11 + g.left + g.width, 29) << d;
    EXPECT_GE(19 - g.top, 2) << d;
    EXPECT_LE(19 - g.top + g.height, 29) << d;
    for (std::uint8_t m : g.mask) EXPECT_LE(m, 1) << d;  // no antialiasing: ink or nothing
  }
}

// The ink of a digit drawn from (11, 19) into one board cell at a scale, in the cell's device
// pixels: left, top, right, bottom (exclusive), and whether every pixel is ink or background.
struct Ink {
  double left = 1e9, top = 1e9, right = -1, bottom = -1;
  bool crisp = true;
};

Ink inkOfDigit(char digit, double scale) {
  Raster cell(30, 30, scale, PixelGrid{.pitch = 30, .edge = 2});
  cell.setGlyphs(renderFontGlyphs(cell.scale()));
  cell.fillRect(0, 0, 30, 30, Color{236, 236, 236});
  cell.drawString(std::string(1, digit), 11, 19, Color{0, 0, 255});
  Ink ink;
  for (int y = 0; y < cell.deviceHeight(); ++y) {
    for (int x = 0; x < cell.deviceWidth(); ++x) {
      const std::uint32_t p = cell.data()[y * cell.deviceWidth() + x];
      ink.crisp = ink.crisp && (p == 0xFF0000FFu || p == 0xFFECECECu);
      if (p != 0xFF0000FFu) continue;
      ink.left = std::min<double>(ink.left, x);
      ink.top = std::min<double>(ink.top, y);
      ink.right = std::max<double>(ink.right, x + 1);
      ink.bottom = std::max<double>(ink.bottom, y + 1);
    }
  }
  return ink;
}

// Digits are drawn from a font made for the screen's pixels, not scaled up: single-colour ink
// at the place and size in the cell that they have at scale 1.
TEST_F(QtTest, OnScaledScreensDigitsAreCrispAndWhereTheyAreAtScaleOne) {
  for (char d = '1'; d <= '9'; ++d) {
    const Ink one = inkOfDigit(d, 1);
    for (const double scale : {1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
      SCOPED_TRACE(std::string(1, d) + " at scale " + std::to_string(scale));
      const Ink ink = inkOfDigit(d, scale);
      EXPECT_TRUE(ink.crisp);
      // Each side of the ink within one logical pixel of where it is at scale 1.
      EXPECT_NEAR(ink.left / scale, one.left, 1.0);
      EXPECT_NEAR(ink.top / scale, one.top, 1.0);
      EXPECT_NEAR(ink.right / scale, one.right, 1.0);
      EXPECT_NEAR(ink.bottom / scale, one.bottom, 1.0);
    }
  }
}

}  // namespace
