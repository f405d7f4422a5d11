// The main window as built: its own properties, every control, the order in which the button
// setters are used, and the wiring of the events and menu handlers.
#include <string>
#include <vector>

#include "app/startup.h"
#include "model/basic.h"
#include "model/control_names.h"
#include "support/fixture.h"
#include "toolkit/events.h"
#include "toolkit/plugin_entrypoints.h"
#include "window/menubar.h"

namespace {

// Checks the main window as built: its own properties, each control in creation order with its
// geometry and look, name lookup, which buttons are enabled at open, button and menu handler
// wiring, and the bevel-button setter table. Most tests read the window that GameTest opens. The
// setter tests instead swap the table for recording stubs, using the shared `calls` and `bound`
// globals. They then build a fresh window in its own runtime and put the real table back.
class LayoutTest : public GameTest {};

// The menu bar is compared by address, so it must be the Menüleiste1 singleton itself, not a copy.
TEST_F(LayoutTest, WindowPropertiesAndMenuBar) {
  const Fenster1& w = win();
  EXPECT_EQ(w.title, "BrovaneSudoku");
  EXPECT_EQ(w.contentWidth, 313);
  EXPECT_EQ(w.contentHeight, 387);
  EXPECT_EQ(w.minWidth, 64);
  EXPECT_EQ(w.minHeight, 64);
  EXPECT_EQ(w.maxWidth, 32000);
  EXPECT_EQ(w.maxHeight, 32000);
  EXPECT_EQ(w.menuBar, &Menüleiste1::instance());
}

TEST_F(LayoutTest, ControlsInOrderWithTheirGeometryAndLook) {
  struct Row {
    std::string name;
    ControlKind kind;
    int left, top, width, height;
    std::string caption;  // bevel buttons
  };
  // Rows follow the order of win().controls, and each row is matched to the control at the same
  // index. Moving a control in the build order fails here even if its geometry is unchanged.
  const std::vector<Row> rows{
      {"EditField1", ControlKind::EditField, 304, 30, 214, 272, ""},
      {"Canvas1", ControlKind::Canvas, 20, 30, 272, 278, ""},
      {"EditField2", ControlKind::EditField, 530, 14, 142, 22, ""},
      {"EditField3", ControlKind::EditField, 530, 53, 142, 22, ""},
      {"EditField4", ControlKind::EditField, 530, 92, 142, 22, ""},
      {"EditField5", ControlKind::EditField, 530, 126, 142, 22, ""},
      {"BevelButton1", ControlKind::BevelButton, 26, 320, 23, 22, "1"},
      {"BevelButton2", ControlKind::BevelButton, 55, 320, 23, 22, "2"},
      {"BevelButton3", ControlKind::BevelButton, 85, 320, 23, 22, "3"},
      {"BevelButton4", ControlKind::BevelButton, 115, 320, 23, 22, "4"},
      {"BevelButton5", ControlKind::BevelButton, 145, 320, 23, 22, "5"},
      {"BevelButton6", ControlKind::BevelButton, 175, 320, 23, 22, "6"},
      {"BevelButton7", ControlKind::BevelButton, 205, 320, 23, 22, "7"},
      {"BevelButton8", ControlKind::BevelButton, 235, 320, 23, 22, "8"},
      {"BevelButton9", ControlKind::BevelButton, 265, 320, 23, 22, "9"},
      {"BevelButton10", ControlKind::BevelButton, 26, 349, 56, 22, "Test"},
      {"BevelButton11", ControlKind::BevelButton, 95, 349, 56, 22, "Nehmen"},
      {"BevelButton12", ControlKind::BevelButton, 163, 349, 56, 22, "Reset"},
      {"BevelButton13", ControlKind::BevelButton, 555, 251, 60, 22, "Debug"},
      {"EditField6", ControlKind::EditField, 530, 160, 142, 22, ""},
      {"BevelButton14", ControlKind::BevelButton, 232, 349, 56, 22, "Start"},
  };
  const auto& controls = win().controls;
  // Checked first so that controls[i] below stays in range.
  ASSERT_EQ(controls.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& want = rows[i];
    const Control& c = *controls[i];
    SCOPED_TRACE(want.name);
    EXPECT_EQ(c.name, want.name);
    EXPECT_EQ(c.kind(), want.kind);
    EXPECT_EQ(c.left, want.left);
    EXPECT_EQ(c.top, want.top);
    EXPECT_EQ(c.width, want.width);
    EXPECT_EQ(c.height, want.height);
    EXPECT_TRUE(c.visible);
    EXPECT_EQ(c.window, &win());
    // Only edit fields and bevel buttons get kind-specific checks; the canvas gets just the common
    // ones.
    if (const auto* f = dynamic_cast<const EditField*>(&c)) {
      EXPECT_EQ(f->fontName, "System");
      EXPECT_EQ(f->fontSize, 12);
      EXPECT_EQ(f->multiline, want.name == "EditField1");
      EXPECT_TRUE(f->handlers.empty());
    }
    if (const auto* b = dynamic_cast<const BevelButton*>(&c)) {
      EXPECT_EQ(b->caption, want.caption);
      // Bold exactly when the caption is one character: the digit buttons 1 to 9 are bold, while
      // "Test" through "Start" are not.
      EXPECT_EQ(b->bold, want.caption.size() == 1);
      EXPECT_EQ(b->textFont, "System");
      EXPECT_EQ(b->textSize, 12);
      // Exactly one handler, under "Action", taking no arguments; at() throws if that key is
      // missing.
      ASSERT_EQ(b->handlers.size(), 1u);
      EXPECT_TRUE(std::holds_alternative<std::function<void()>>(b->handlers.at("Action")));
    }
  }
  const Control* canvas = control("Canvas1");
  EXPECT_EQ(canvas->helpTag, "Test");
  // The canvas has two mouse handlers of different signatures: MouseMove returns nothing, while
  // MouseDown returns a bool.
  ASSERT_EQ(canvas->handlers.size(), 2u);
  EXPECT_TRUE(std::holds_alternative<std::function<void(int, int)>>(canvas->handlers.at("MouseMove")));
  EXPECT_TRUE(std::holds_alternative<std::function<bool(int, int)>>(canvas->handlers.at("MouseDown")));
}

// Every name in control_name must resolve, including digitButton(1) to digitButton(9). An unknown
// or empty name throws logic_error, but a null window gives nullptr instead.
TEST_F(LayoutTest, EveryNameTheGameReachesIsAControlAndAnyOtherNameThrows) {
  namespace cn = control_name;
  for (const std::string_view name : {cn::kBoard, cn::kMoveLog, cn::kTestButton, cn::kTakeButton, cn::kResetButton,
                                      cn::kDebugButton, cn::kStartButton}) {
    EXPECT_NE(RuntimeControlReference(&win(), name), nullptr) << name;
  }
  for (int d = 1; d <= 9; ++d) EXPECT_NE(RuntimeControlReference(&win(), cn::digitButton(d)), nullptr) << d;
  EXPECT_EQ(control(std::string(cn::kTestButton))->kind(), ControlKind::BevelButton);
  // The static_cast holds only because the take button is a BevelButton.
  EXPECT_EQ(static_cast<BevelButton*>(control(std::string(cn::kTakeButton)))->caption, "Nehmen");
  EXPECT_THROW(RuntimeControlReference(&win(), "BevelButton15"), std::logic_error);
  EXPECT_THROW(RuntimeControlReference(&win(), ""), std::logic_error);
  EXPECT_EQ(RuntimeControlReference(nullptr, cn::kBoard), nullptr);
}

// At open only BevelButton14 (Start) is enabled among the buttons; the canvas and the move log are
// enabled too.
TEST_F(LayoutTest, ButtonsStartDisabledAndOpenEnablesOnlyStart) {
  for (int i = 1; i <= 13; ++i) EXPECT_FALSE(enabled("BevelButton" + std::to_string(i))) << i;
  EXPECT_TRUE(enabled("BevelButton14"));
  EXPECT_TRUE(enabled("Canvas1"));
  EXPECT_TRUE(enabled("EditField1"));
}

// Each action must run its own handler. BevelButton13 is enabled by hand first; its listing of a
// fresh board begins with an empty line, hence the leading "\r".
TEST_F(LayoutTest, EachButtonActionReachesItsOwnHandler) {
  // "Start" ends entry mode; the Test button (disabled) and the others do not.
  toolkit::dispatchAction(*control("BevelButton10"));
  EXPECT_TRUE(win().edit_mode);
  controlEnabledSetter(control("BevelButton13"), true);
  toolkit::dispatchAction(*control("BevelButton13"));
  EXPECT_EQ(basic::Left(editTextGetter(control("EditField1")), 1), "\r");  // the debug listing
  toolkit::dispatchAction(*control("BevelButton14"));
  EXPECT_FALSE(win().edit_mode);
}

TEST_F(LayoutTest, MenuHandlersAreWiredByItemNameInOrder) {
  std::vector<std::string> names;
  // Names are collected in the map's own iteration order and compared as a sequence; each handler
  // must be a non-empty function.
  for (const auto& [name, handler] : win().menuHandlers) {
    names.push_back(name);
    EXPECT_TRUE(static_cast<bool>(handler)) << name;
  }
  EXPECT_EQ(names, (std::vector<std::string>{"BearbeitenAllesaufAnfang", "BearbeitenWiderrufen",
                                             "AblageSeiteeinrichten", "AblageDrucken", "AblageNeuesSpiel", "AblageLsen",
                                             "AblageSpeichern", "AblageLaden", "AblageberBSudoku"}));
}

// Every use of a slot of the setter table, recorded in order.
struct SetterCall {
  // Index of the table slot the call went through.
  std::size_t slot;
  // Name of the receiving control, or empty when the object is not a Control.
  std::string button;
  PropertyValue value;
};
// Shared by every recording<K>; cleared before the window is built so it holds only that build's
// calls.
std::vector<SetterCall> calls;
// The real setters, saved so that each recorded call is still forwarded and the buttons end up
// really set.
PluginEntrypointsTable bound;

// One instantiation per slot, so each table entry knows its slot number without capturing
// anything.
template <std::size_t K>
void recording(Object* object, const PropertyValue& value) {
  calls.push_back({K, dynamic_cast<Control*>(object) ? dynamic_cast<Control*>(object)->name : "", value});
  bound[K](object, value);
}

template <std::size_t... K>
PluginEntrypointsTable recordingTable(std::index_sequence<K...>) {
  return {&recording<K>...};
}

// After InitPluginEntrypoints, each slot must equal the entry point looked up by its name, be
// non-null and differ from every earlier slot. A Bold setter must not be registered.
TEST(SetterTable, TenSlotsBoundByNameInOrder) {
  InitPluginEntrypoints();
  const auto& table = BevelButtonSetters();
  const std::vector<std::string> names{"BevelButton.Caption.Set",          "BevelButton.CaptionAlign.Set",
                                       "BevelButton.CaptionPlacement.Set", "BevelButton.CaptionDelta.Set",
                                       "BevelButton.IconAlign.Set",        "BevelButton.IconDX.Set",
                                       "BevelButton.IconDY.Set",           "BevelButton.Value.Set",
                                       "BevelButton.MenuValue.Set",        "BevelButton.TextFont.Set"};
  ASSERT_EQ(table.size(), names.size());
  for (std::size_t k = 0; k < names.size(); ++k) {
    EXPECT_NE(table[k], nullptr) << k;
    EXPECT_EQ(table[k], RuntimeLookupPluginEntrypoint(names[k])) << k;
    for (std::size_t j = 0; j < k; ++j) EXPECT_NE(table[j], table[k]);
  }
  EXPECT_EQ(RuntimeLookupPluginEntrypoint("BevelButton.Bold.Set"), nullptr);
}

TEST(SetterTable, EveryButtonSetsItsTenPropertiesInSlotOrder) {
  InitPluginEntrypoints();
  // Order matters: the real table is saved before it is replaced, and restored only after
  // RuntimeExit, so later tests see the real setters.
  bound = BevelButtonSetters();
  BevelButtonSetters() = recordingTable(std::make_index_sequence<10>());
  calls.clear();
  RuntimeInit(std::make_unique<HeadlessBackend>());
  // Building the window is what sets the buttons' properties, and so fills `calls`.
  Fenster1::instance();
  RuntimeExit();
  BevelButtonSetters() = bound;

  const std::vector<std::string> captions{"1", "2", "3",    "4",      "5",     "6",     "7",
                                          "8", "9", "Test", "Nehmen", "Reset", "Debug", "Start"};
  // 14 buttons times 10 slots gives 140 calls. They come grouped per button in button order, so
  // calls[b * 10 + k] is slot k of BevelButton(b + 1). For example, calls[90] is the caption
  // "Test" of BevelButton10.
  ASSERT_EQ(calls.size(), captions.size() * 10);
  for (std::size_t b = 0; b < captions.size(); ++b) {
    const std::string name = "BevelButton" + std::to_string(b + 1);
    // Only slot 0 differs between buttons; the other nine values are the same for all fourteen.
    const std::vector<PropertyValue> values{captions[b],     std::int64_t{3},      std::int64_t{1}, std::int64_t{0},
                                            std::int64_t{0}, std::int64_t{0},      std::int64_t{0}, std::int64_t{0},
                                            std::int64_t{0}, std::string("System")};
    for (std::size_t k = 0; k < 10; ++k) {
      const SetterCall& call = calls[b * 10 + k];
      EXPECT_EQ(call.slot, k) << name;
      EXPECT_EQ(call.button, name);
      EXPECT_EQ(call.value, values[k]) << name << " slot " << k;
    }
  }
}

}  // namespace
