// The main window's layout: its own properties, the twenty-one controls and the wiring of
// their events and of the menu handlers.
#include "window/layout.h"

#include <array>
#include <functional>
#include <utility>

#include "model/board.h"
#include "model/control_names.h"
#include "model/fenster1.h"
#include "model/menu_table.h"
#include "toolkit/menu_ops.h"
#include "toolkit/plugin_entrypoints.h"
#include "toolkit/propertylist.h"
#include "toolkit/runtime.h"
#include "window/accessible_board.h"
#include "window/menubar.h"

// Allocates the object through the window as an instance of the looked-up class, runs the
// rect-control default constructor on it, and only then adds it under the name. CreateControls
// applies the bevel settings and the property list afterwards, so they overwrite those defaults.
Control* NewWindowControl(Window* window, std::string_view className, std::string name) {
  Object* object = WindowAllocateObject(window, RuntimeLookupClass(className));
  auto* control = dynamic_cast<Control*>(object);
  RectControlDefaultConstructor(control);
  WindowAddControl(window, object, std::move(name));
  return control;
}

void SetupBevelButton(Control* button, const std::string& caption, bool bold) {
  using enum BevelButtonSlot;
  SetBevelButtonProperty(button, Caption, caption);
  SetBevelButtonProperty(button, CaptionAlign, std::int64_t{3});
  SetBevelButtonProperty(button, CaptionPlacement, std::int64_t{1});
  SetBevelButtonProperty(button, CaptionDelta, std::int64_t{0});
  SetBevelButtonProperty(button, IconAlign, std::int64_t{0});
  SetBevelButtonProperty(button, IconDX, std::int64_t{0});
  SetBevelButtonProperty(button, IconDY, std::int64_t{0});
  SetBevelButtonProperty(button, Value, std::int64_t{0});
  SetBevelButtonProperty(button, MenuValue, std::int64_t{0});
  SetBevelButtonProperty(button, TextFont, std::string("System"));
  // Size and the three style flags go through the generic setters by property name. The caption,
  // font and the settings above go through the bevel-button slot table.
  intSetter(button, "TextSize", 12);
  boolSetter(button, "Bold", bold);
  boolSetter(button, "Italic", false);
  boolSetter(button, "Underline", false);
}

namespace {

namespace cp = property::control;
namespace ef = property::edit_field;
namespace wp = property::window;

// Background of the window and of every edit field.
constexpr Color kWhite{0xFF, 0xFF, 0xFF};

// One row per control. Rows other than bevel buttons leave the caption empty and the action null.
// CreateControls keys all its per-class work on className.
struct ControlSpec {
  std::string_view name;
  std::string_view className;
  int left, top, width, height;
  std::string_view caption;    // bevel buttons only
  void (Fenster1::*action)();  // a bevel button's Action handler
};

// Rows are in creation order. The element count in the type must match the twenty-one rows given,
// or the trailing rows are value-initialized with empty names and classes. The canvas takes its
// size from board::kCanvasWidth and kCanvasHeight, so it follows the board geometry.
constexpr std::array<ControlSpec, 21> kControls{{
    {control_name::kMoveLog, "EditField", 304, 30, 214, 272, "", nullptr},
    {control_name::kBoard, "Canvas", 20, 30, board::kCanvasWidth, board::kCanvasHeight, "", nullptr},
    {"EditField2", "EditField", 530, 14, 142, 22, "", nullptr},
    {"EditField3", "EditField", 530, 53, 142, 22, "", nullptr},
    {"EditField4", "EditField", 530, 92, 142, 22, "", nullptr},
    {"EditField5", "EditField", 530, 126, 142, 22, "", nullptr},
    {"BevelButton1", "BevelButton", 26, 320, 23, 22, "1", &Fenster1::BevelButton1_Action},
    {"BevelButton2", "BevelButton", 55, 320, 23, 22, "2", &Fenster1::BevelButton2_Action},
    {"BevelButton3", "BevelButton", 85, 320, 23, 22, "3", &Fenster1::BevelButton3_Action},
    {"BevelButton4", "BevelButton", 115, 320, 23, 22, "4", &Fenster1::BevelButton4_Action},
    {"BevelButton5", "BevelButton", 145, 320, 23, 22, "5", &Fenster1::BevelButton5_Action},
    {"BevelButton6", "BevelButton", 175, 320, 23, 22, "6", &Fenster1::BevelButton6_Action},
    {"BevelButton7", "BevelButton", 205, 320, 23, 22, "7", &Fenster1::BevelButton7_Action},
    {"BevelButton8", "BevelButton", 235, 320, 23, 22, "8", &Fenster1::BevelButton8_Action},
    {"BevelButton9", "BevelButton", 265, 320, 23, 22, "9", &Fenster1::BevelButton9_Action},
    {control_name::kTestButton, "BevelButton", 26, 349, 56, 22, "Test", &Fenster1::BevelButton10_Action},
    {control_name::kTakeButton, "BevelButton", 95, 349, 56, 22, "Nehmen", &Fenster1::BevelButton11_Action},
    {control_name::kResetButton, "BevelButton", 163, 349, 56, 22, "Reset", &Fenster1::BevelButton12_Action},
    {control_name::kDebugButton, "BevelButton", 555, 251, 60, 22, "Debug", &Fenster1::BevelButton13_Action},
    {"EditField6", "EditField", 530, 160, 142, 22, "", nullptr},
    {control_name::kStartButton, "BevelButton", 232, 349, 56, 22, "Start", &Fenster1::BevelButton14_Action},
}};

// The window's own list: flags 0 and 8, title, content size, colour and size limits.
std::string windowList() {
  // Serialized in one pass and handed to RuntimeMassPropertySetter in Layout. The content area is
  // 313 by 387. The window may be resized between 64 and 32000 in each direction.
  return PropertyListBuilder()
      .byte(wp::kFlag0, 1)
      .text(wp::kTitle, "BrovaneSudoku")
      .integer(wp::kContentWidth, 313)
      .integer(wp::kContentHeight, 387)
      .byte(wp::kFlag8, 1)
      .colour(wp::kBackColour, kWhite)
      .integer(wp::kMinWidth, 64)
      .integer(wp::kMinHeight, 64)
      .integer(wp::kMaxWidth, 32000)
      .integer(wp::kMaxHeight, 32000)
      .bytes();
}

// A control's list. Every button starts disabled (flag 16 is 0): the game enables a button
// when it can act. The canvas and the text fields start enabled.
std::string controlList(const ControlSpec& c) {
  // The common entries every control gets, in this order, before the class-specific ones.
  PropertyListBuilder list;
  list.text(cp::kName, c.name)
      .integer(cp::kFlags, 0x80000000)
      .byte(cp::kVisible, 1)
      .integer(cp::kLeft, c.left)
      .integer(cp::kTop, c.top)
      .integer(cp::kWidth, c.width)
      .integer(cp::kHeight, c.height)
      .byte(cp::kFrame, 1);
  // Computed once here and used only for the enabled byte, which is written last.
  const bool button = c.className == "BevelButton";
  // Only the canvas gets a help tag up front. Canvas1_MouseMove later replaces it with the hovered
  // cell's candidates, or empties it.
  if (c.className == "Canvas") list.text(cp::kHelpTag, "Test");
  if (c.className == "EditField") {
    list.byte(ef::kFlag27, 0);
    // Only the move-log field carries the multi-line entry. The other edit fields leave it out
    // rather than writing 0.
    if (c.name == control_name::kMoveLog) list.byte(ef::kMultiline, 1);  // the multi-line move log
    list.byte(ef::kFlag29, 0)
        .colour(ef::kBackColour, kWhite)
        .byte(ef::kFlag36, 0)
        .byte(ef::kFlag37, 1)
        .text(ef::kFontName, "System")
        .integer(ef::kFontSize, 12)
        .byte(ef::kFlag59, 0);
  }
  // For example, "Test" gets 0 and "EditField2" gets 1.
  list.byte(cp::kEnabled, button ? 0 : 1);
  return list.bytes();
}

}  // namespace

// The menu bar is attached before the window's property list. Menüleiste1::instance builds the bar
// on its first call and returns the same one afterwards.
void Fenster1::Layout() {
  WindowMenuBarSetter(this, &Menüleiste1::instance());
  RuntimeMassPropertySetter(this, windowList());
}

// For each row, the order is: create the control, apply bevel settings, apply the property list,
// then attach handlers. Boldness follows caption length: "5" has one character and is bold, "Test"
// has four and is not.
void Fenster1::CreateControls() {
  for (const ControlSpec& spec : kControls) {
    Control* created = NewWindowControl(this, spec.className, std::string(spec.name));
    const bool button = spec.className == "BevelButton";
    // The digit buttons, whose captions are one character, are the bold ones.
    if (button) SetupBevelButton(created, std::string(spec.caption), spec.caption.size() == 1);
    // The property list and the handlers go to the control the window returns for the name just
    // added.
    Control* control = RuntimeControlReference(this, spec.name);
    RuntimeMassPropertySetter(control, controlList(spec));
    // Only bevel buttons have an action, so this branch and the canvas branch never both apply.
    // Edit fields get no handlers.
    if (spec.action != nullptr) {
      // The lambda captures the member pointer by value and the window by pointer. Each Action
      // call then invokes that row's handler on this window.
      const auto action = spec.action;
      RuntimeInstallInstanceEventHandler(control, "Action",
                                         std::function<void()>([this, action] { (this->*action)(); }));
    } else if (spec.className == "Canvas") {
      // The board repeats every cell, and a cell's grid line and selection frame lie between its
      // edge and its inner area: a scaled screen gives those lines one width.
      static_cast<Canvas*>(control)->pixelGrid =
          PixelGrid{.pitch = board::kCellPitch, .edge = board::innerArea(0, 0).x};
      // The canvas gets pointer events only. MouseDown passes on Canvas1_MouseDown's result, which
      // is false.
      RuntimeInstallInstanceEventHandler(
          control, "MouseMove", std::function<void(int, int)>([this](int x, int y) { Canvas1_MouseMove(x, y); }));
      RuntimeInstallInstanceEventHandler(control, "MouseDown", std::function<bool(int, int)>([this](int x, int y) {
                                           return Canvas1_MouseDown(x, y);
                                         }));
    }
  }
  using MenuAction = bool (Fenster1::*)();
  // Nine pairs, each binding a menu-table entry to the member that handles it. The handler is
  // registered under the entry's name, so that name must match the item's name in the menu bar.
  static constexpr std::array<std::pair<const menu_table::Entry*, MenuAction>, 9> kMenuHandlers{{
      {&menu_table::kBearbeitenAllesaufAnfang, &Fenster1::BearbeitenAllesaufAnfang_Action},
      {&menu_table::kBearbeitenWiderrufen, &Fenster1::BearbeitenWiderrufen_Action},
      {&menu_table::kAblageSeiteeinrichten, &Fenster1::AblageSeiteeinrichten_Action},
      {&menu_table::kAblageDrucken, &Fenster1::AblageDrucken_Action},
      {&menu_table::kAblageNeuesSpiel, &Fenster1::AblageNeuesSpiel_Action},
      {&menu_table::kAblageLsen, &Fenster1::AblageLsen_Action},
      {&menu_table::kAblageSpeichern, &Fenster1::AblageSpeichern_Action},
      {&menu_table::kAblageLaden, &Fenster1::AblageLaden_Action},
      {&menu_table::kAblageberBSudoku, &Fenster1::AblageberBSudoku_Action},
  }};
  for (const auto& [item, action] : kMenuHandlers) {
    // The init-capture copies the binding, because a lambda cannot capture a structured binding
    // directly before C++20.
    WindowAddMenuHandler(this, std::string(item->name), [this, action = action] { return (this->*action)(); });
  }
  // Runs last, when every control it names and every handler already exists.
  accessible_board::install(*this);
}
