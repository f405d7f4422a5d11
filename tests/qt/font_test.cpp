// The fonts of the Qt back end: the family each control shows, and the size of the board's digits.
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <string>

#include "qt/qt_fixture.h"
#include "toolkit/qt/font_glyphs.h"

namespace {

// Controls that name a font family: the installed one, two that no system has (one of them twice),
// and none.
class FontsWindow final : public Window {
 public:
  void Layout() override {
    title = "Fonts";
    contentWidth = 300;
    contentHeight = 100;
  }
  void CreateControls() override {
    const struct {
      const char* name;
      const char* cls;
      const char* family;
    } kControls[] = {
        {"Installed", "StaticText", "DejaVu Sans"},
        {"Missing", "StaticText", "Grotesque MT Lt"},
        {"Again", "EditField", "Grotesque MT Lt"},
        {"Other", "BevelButton", "System"},
        {"Unnamed", "StaticText", ""},
    };
    int top = 0;
    for (const auto& c : kControls) {
      Object* o = WindowAllocateObject(this, RuntimeLookupClass(c.cls));
      WindowAddControl(this, o, c.name);
      auto* control = dynamic_cast<Control*>(o);
      control->top = top;
      control->width = 100;
      control->height = 18;
      top += 20;
      if (auto* button = dynamic_cast<BevelButton*>(control)) button->textFont = c.family;
      if (auto* field = dynamic_cast<EditField*>(control)) field->fontName = c.family;
      if (auto* text = dynamic_cast<StaticText*>(control)) text->fontName = c.family;
    }
  }
};

// A control shows the family it names when the system has it, and the application's font when
// not, however often that family is named.
TEST_F(QtTest, ControlsShowTheirFamilyOrTheApplicationsFont) {
  ASSERT_TRUE(QFontDatabase::hasFamily("DejaVu Sans")) << "fonts-dejavu-core is a build dependency";
  ASSERT_FALSE(QFontDatabase::hasFamily("Grotesque MT Lt"));
  Window* w = WindowDefaultConstructor(std::make_unique<FontsWindow>());
  settle();
  const QString application = QApplication::font().family();
  const struct {
    const char* control;
    QString family;
  } kExpected[] = {
      {"Installed", "DejaVu Sans"}, {"Missing", application}, {"Again", application},
      {"Other", application},       {"Unnamed", application},
  };
  for (const auto& e : kExpected) {
    QWidget* widget = widgetOf(*w, e.control);
    ASSERT_NE(widget, nullptr) << e.control;
    EXPECT_EQ(widget->font().family(), e.family) << e.control;
  }
}

// The digit size found with a few measurements is the one that measuring every size from 8 up
// finds: the last before the digits grow past the height, 8 when even that is too high, 24 when
// none is. For every family on the system, in the board's style and in the default one.
TEST_F(QtTest, DigitSizeIsTheOneThatMeasuringEverySizeFinds) {
  const auto measuredOneByOne = [](QFont font, int maxInkHeight) {
    int best = 8;
    for (int size = 8; size <= 24; ++size) {
      font.setPixelSize(size);
      if (QFontMetrics(font).tightBoundingRect("0123456789").height() > maxInkHeight) break;
      best = size;
    }
    return best;
  };
  const QStringList families = QFontDatabase::families();
  ASSERT_FALSE(families.isEmpty());
  for (const QString& family : families) {
    for (const auto strategy : {QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferBitmap), QFont::PreferDefault}) {
      QFont font(family);
      font.setStyleHint(QFont::SansSerif);
      font.setStyleStrategy(strategy);
      for (const int height : {1, 6, 9, 11, 12, 13, 15, 17, 40}) {
        EXPECT_EQ(digitPixelSize(font, height), measuredOneByOne(font, height))
            << family.toStdString() << ", strategy " << strategy << ", at most " << height << " pixels";
      }
    }
  }
}

}  // namespace
