// The named bevel-button setters: each sets its own property and ignores what does not fit.
#include <gtest/gtest.h>

#include "toolkit/controls.h"
#include "toolkit/plugin_entrypoints.h"

namespace {

// Each setter is looked up by name and called with an object pointer and a value. A call with a
// value of the wrong type must leave the property as it was, so the integer sent to Caption does
// not replace "OK".
TEST(PluginEntrypoints, SettersSetTheirPropertyAndIgnoreWrongValuesOrObjects) {
  BevelButton b;
  RuntimeLookupPluginEntrypoint("BevelButton.Caption.Set")(&b, std::string("OK"));
  RuntimeLookupPluginEntrypoint("BevelButton.Caption.Set")(&b, std::int64_t{5});  // wrong type
  RuntimeLookupPluginEntrypoint("BevelButton.CaptionAlign.Set")(&b, std::int64_t{3});
  RuntimeLookupPluginEntrypoint("BevelButton.CaptionAlign.Set")(&b, std::string("x"));
  RuntimeLookupPluginEntrypoint("BevelButton.Value.Set")(&b, std::int64_t{1});
  RuntimeLookupPluginEntrypoint("BevelButton.TextFont.Set")(&b, std::string("System"));
  EXPECT_EQ(b.caption, "OK");
  EXPECT_EQ(b.textFont, "System");

  EditField f;
  // An edit field and a null pointer passed to a bevel-button setter must both change nothing and
  // must not crash. The field's text staying empty is what shows it.
  RuntimeLookupPluginEntrypoint("BevelButton.Caption.Set")(&f, std::string("OK"));  // not a button
  RuntimeLookupPluginEntrypoint("BevelButton.Caption.Set")(nullptr, std::string("OK"));
  EXPECT_TRUE(f.text.empty());

  // These setters take a property name and report by their result whether it applied. The button
  // has no "Blink", and an edit field gets no "TextSize", so both of those calls return false.
  EXPECT_TRUE(intSetter(&b, "TextSize", 12));
  EXPECT_TRUE(boolSetter(&b, "Bold", true));
  EXPECT_FALSE(boolSetter(&b, "Blink", true));
  EXPECT_FALSE(intSetter(&f, "TextSize", 12));
  EXPECT_EQ(b.textSize, 12);
  EXPECT_TRUE(b.bold);
  // An empty name finds no entry point, so the lookup returns null.
  EXPECT_EQ(RuntimeLookupPluginEntrypoint(""), nullptr);
}

TEST(PluginEntrypoints, EmptySlotsSetNothing) {
  // The setter table is global state shared by every test, so it is saved here and put back at the
  // end.
  const PluginEntrypointsTable saved = BevelButtonSetters();
  // A freshly allocated table of ten slots has nothing in any slot, so setting the caption through
  // it sets nothing.
  BevelButtonSetters() = RuntimeAllocatePluginEntrypointsTable(10);
  EXPECT_EQ(BevelButtonSetters().size(), 10u);
  BevelButton b;
  SetBevelButtonProperty(&b, BevelButtonSlot::Caption, std::string("OK"));
  // After clear() the table has no slots at all, so the TextFont slot lies beyond its end and must
  // also set nothing.
  BevelButtonSetters().clear();
  SetBevelButtonProperty(&b, BevelButtonSlot::TextFont, std::string("System"));
  EXPECT_TRUE(b.caption.empty());
  EXPECT_TRUE(b.textFont.empty());
  BevelButtonSetters() = saved;
}

}  // namespace
