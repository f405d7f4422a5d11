// The About window's properties, its two controls and its OK button.
#include "app/fenster2.h"

#include <functional>
#include <memory>
#include <string>

#include "app/version.h"
#include "toolkit/propertylist.h"
#include "toolkit/runtime.h"
#include "window/layout.h"

namespace {

// Ten lines separated by carriage returns, with no line end after the last. The field is
// 334 × 150 pixels: at 14 pixels a line in the program's 12-pixel font, ten lines fill 140 of
// them and an eleventh would not fit, so every line, the notice too, must stay within one line
// of 334 pixels (tests/qt checks it in the font the program finds).
constexpr const char* kAboutText =
    "\r"
    "Version: " BSUDOKU_VERSION
    "\r"
    "\r"
    "2003–2026 Das BrovaneSudoku-Team\r"
    "\r"
    "Updates und Infos: brovanesudoku.example.org\r"
    "\r"
    "\r"
    "\r"
    "Freeware, wie sie ist; Nutzung/Folgen ohne Haftung.";

namespace cp = property::control;
namespace st = property::static_text;
namespace wp = property::window;

std::string windowList() {
  return PropertyListBuilder()
      .byte(wp::kFlag0, 1)
      .text(wp::kTitle, "Über BrovaneSudoku")
      .integer(wp::kContentWidth, 377)
      .integer(wp::kContentHeight, 206)
      .byte(wp::kFlag8, 1)
      .byte(wp::kFlag9, 1)
      .byte(wp::kFlag10, 1)
      .byte(wp::kFlag11, 1)
      .colour(wp::kBackColour, {0xFF, 0xFF, 0xFF})
      .integer(wp::kMinWidth, 64)
      .integer(wp::kMinHeight, 64)
      .integer(wp::kMaxWidth, 32000)
      .integer(wp::kMaxHeight, 32000)
      .bytes();
}

PropertyListBuilder placed(std::string_view name, int left, int top, int width, int height) {
  PropertyListBuilder list;
  list.text(cp::kName, name)
      .integer(cp::kFlags, 0x80000000)
      .byte(cp::kVisible, 1)
      .integer(cp::kLeft, left)
      .integer(cp::kTop, top)
      .integer(cp::kWidth, width)
      .integer(cp::kHeight, height)
      .byte(cp::kFrame, 1);
  return list;
}

}  // namespace

Fenster2::Fenster2() { implicitName = "Fenster2"; }

Fenster2& Fenster2::instance() {
  if (Window* w = RuntimeGetImplicitWindow("Fenster2")) return static_cast<Fenster2&>(*w);
  return static_cast<Fenster2&>(*WindowDefaultConstructor(std::make_unique<Fenster2>()));
}

void Fenster2::Layout() { RuntimeMassPropertySetter(this, windowList()); }

void Fenster2::CreateControls() {
  SetupBevelButton(NewWindowControl(this, "BevelButton", "BevelButton1"), "OK", false);
  Control* ok = RuntimeControlReference(this, "BevelButton1");
  RuntimeMassPropertySetter(ok, placed("BevelButton1", 294, 166, 60, 22).byte(cp::kEnabled, 1).bytes());
  RuntimeInstallInstanceEventHandler(ok, "Action", std::function<void()>([this] { BevelButton1_Action(); }));

  Control* text = NewWindowControl(this, "StaticText", "StaticText1");
  RuntimeMassPropertySetter(text, placed("StaticText1", 20, 14, 334, 150)
                                      .text(st::kFontName, "Grotesque MT Lt")
                                      .integer(st::kFontSize, 12)
                                      .text(st::kText, kAboutText)
                                      .byte(st::kFlag34, 1)
                                      .byte(cp::kEnabled, 1)
                                      .bytes());
}

void Fenster2::BevelButton1_Action() { RuntimeHideWindow(&Fenster2::instance()); }
