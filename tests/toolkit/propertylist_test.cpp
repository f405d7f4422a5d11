// Property lists: encoding and decoding of every form, applying them to each kind of object,
// and refusing truncated or malformed lists without reading past their end.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "toolkit/controls.h"
#include "toolkit/menu.h"
#include "toolkit/propertylist.h"
#include "toolkit/window.h"

namespace {

TEST(PropertyList, EncodesBigEndianWithNoCountOrTerminator) {
  const std::string bytes =
      PropertyListBuilder().integer(12, 0x01020304).byte(11, 7).colour(34, {0xFF, 0x80, 0x01}).text(0, "Ab").bytes();
  // Each entry is a two-byte big-endian number followed by its value. An integer takes four bytes,
  // a byte one, a colour three, and text a four-byte big-endian length and then its bytes. The
  // entries here take 6, 3, 5 and 2+4+2 = 8 bytes, 22 in all. The length is passed explicitly
  // because the literal holds zero bytes, where a plain char* constructor would stop.
  const std::string expected(
      "\x00\x0C\x01\x02\x03\x04"
      "\x00\x0B\x07"
      "\x00\x22\xFF\x80\x01"
      "\x00\x00\x00\x00\x00\x02"
      "Ab",
      6 + 3 + 5 + 8);
  EXPECT_EQ(bytes, expected);
}

TEST(PropertyList, EveryFormRoundTrips) {
  // The pattern 0x80000000 comes back as INT32_MIN because integers decode as signed 32-bit
  // values. The multibyte UTF-8 text and the empty text (length 0) must round trip unchanged.
  const std::string list = PropertyListBuilder()
                               .text(0, "EditField1")
                               .integer(1, 0x80000000)
                               .integer(12, -5)
                               .byte(28, 1)
                               .colour(34, {1, 2, 3})
                               .text(38, "Grüße ß €")
                               .text(7, "")
                               .bytes();
  // The form of each entry is looked up by number for the given kind, here an edit field.
  const PropertyListDecoding d = DecodePropertyList(PropertyObjectKind::EditField, list);
  ASSERT_TRUE(d.complete) << d.error;
  // stoppedAt is the byte offset where decoding ended, so a complete list ends at its size.
  EXPECT_EQ(d.stoppedAt, list.size());
  // Entries come back in list order, each as the alternative of its form: int32_t, uint8_t, Color
  // or std::string.
  const std::vector<PropertyEntry> expected{
      {0, std::string("EditField1")}, {1, std::int32_t{INT32_MIN}},   {12, std::int32_t{-5}}, {28, std::uint8_t{1}},
      {34, Color{1, 2, 3}},           {38, std::string("Grüße ß €")}, {7, std::string()},
  };
  EXPECT_EQ(d.entries, expected);
}

TEST(PropertyList, NumbersMeanDifferentFormsForDifferentKinds) {
  // 29 is a flag byte in an edit field but the font name of a static text; 0 is a window flag
  // but a control's name.
  EXPECT_EQ(PropertyFormOf(PropertyObjectKind::EditField, 29), PropertyForm::Byte);
  EXPECT_EQ(PropertyFormOf(PropertyObjectKind::StaticText, 29), PropertyForm::Text);
  EXPECT_EQ(PropertyFormOf(PropertyObjectKind::StaticText, 34), PropertyForm::Byte);
  EXPECT_EQ(PropertyFormOf(PropertyObjectKind::EditField, 34), PropertyForm::Colour);
  EXPECT_EQ(PropertyFormOf(PropertyObjectKind::Window, 0), PropertyForm::Byte);
  EXPECT_EQ(PropertyFormOf(PropertyObjectKind::Canvas, 0), PropertyForm::Text);
  EXPECT_EQ(PropertyFormOf(PropertyObjectKind::MenuItem, 13), PropertyForm::Byte);
  // nullopt marks a number that has no form for that kind.
  EXPECT_EQ(PropertyFormOf(PropertyObjectKind::BevelButton, 38), std::nullopt);
}

TEST(PropertyList, TheBuilderWritesANamedPropertyOnlyInItsForm) {
  namespace ef = property::edit_field;
  // The named edit-field font constants are 38 and 39, so the named and the numbered builders give
  // the same bytes.
  EXPECT_EQ(PropertyListBuilder().text(ef::kFontName, "System").integer(ef::kFontSize, 12).bytes(),
            PropertyListBuilder().text(38, "System").integer(39, 12).bytes());
  // Writing a named property in any form other than its own throws std::logic_error while the list
  // is being built.
  EXPECT_THROW(PropertyListBuilder().text(property::control::kLeft, "12"), std::logic_error);
  EXPECT_THROW(PropertyListBuilder().byte(property::window::kBackColour, 1), std::logic_error);
  EXPECT_THROW(PropertyListBuilder().integer(property::menu_item::kCaption, 1), std::logic_error);
  EXPECT_THROW(PropertyListBuilder().colour(property::static_text::kText, {}), std::logic_error);
}

TEST(PropertyList, MalformedListsStopAtTheFirstEntryThatDoesNotFit) {
  // The 13 bytes are 2 for the number, 4 for the length and 7 for the characters.
  const std::string good = PropertyListBuilder().text(0, "Canvas1").bytes();  // 13 bytes
  struct Case {
    const char* what;
    std::string tail;
  };
  // Each tail goes wrong in one way. The huge count must be refused even though it points far
  // beyond the block, and the text cases must be refused for bad UTF-8, not only for length.
  const Case cases[] = {
      {"half a number", std::string("\x00", 1)},
      {"number without value", std::string("\x00\x0C", 2)},
      {"integer cut short", std::string("\x00\x0C\x00\x00\x01", 5)},
      {"byte missing", std::string("\x00\x10", 2)},
      {"text count cut short", std::string("\x00\x07\x00\x00", 4)},
      {"text longer than the list", std::string("\x00\x07\x00\x00\x00\x05"
                                                "abc",
                                                9)},
      {"huge text count", std::string("\x00\x07\xFF\xFF\xFF\xFF"
                                      "abc",
                                      9)},
      {"unknown number", std::string("\x00\x26\x00\x00\x00\x0C", 6)},  // 38 is no canvas property
      {"invalid UTF-8", std::string("\x00\x07\x00\x00\x00\x02\xC3\x28", 8)},
      {"overlong UTF-8", std::string("\x00\x07\x00\x00\x00\x02\xC0\xAF", 8)},
      {"surrogate in UTF-8", std::string("\x00\x07\x00\x00\x00\x03\xED\xA0\x80", 9)},
  };
  for (const Case& c : cases) {
    // The cut list lies in a heap block of its exact size, so that the address sanitizer
    // catches any read past its end.
    const std::string cut = good + c.tail;
    const auto block = std::make_unique<char[]>(cut.size());
    std::copy(cut.begin(), cut.end(), block.get());
    const auto d = DecodePropertyList(PropertyObjectKind::Canvas, std::string_view(block.get(), cut.size()));
    EXPECT_FALSE(d.complete) << c.what;
    // Decoding stops at the start of the entry that does not fit, never partway into it, so
    // stoppedAt is 13.
    EXPECT_EQ(d.stoppedAt, good.size()) << c.what;
    EXPECT_FALSE(d.error.empty()) << c.what;
    // The entries before the stop are still returned, so a failed decoding still carries the part
    // that read correctly.
    ASSERT_EQ(d.entries.size(), 1u) << c.what;

    Canvas canvas;
    // The setter decodes for the object's own kind and applies entries up to the stop. Its result
    // converts to false when the list was incomplete, and applied counts the entries it set.
    const PropertyListResult r = RuntimeMassPropertySetter(&canvas, cut);
    EXPECT_FALSE(r) << c.what;
    EXPECT_EQ(r.applied, 1u) << c.what;
    EXPECT_EQ(canvas.name, "Canvas1") << c.what;  // the entry before the stop is applied
  }
}

// ends records the byte length after each entry, and every prefix from 0 bytes to the whole list
// is then decoded.
TEST(PropertyList, EveryCutOfAListStopsAtTheLastWholeEntry) {
  PropertyListBuilder b;
  std::vector<std::size_t> ends;
  b.text(0, "StaticText1");
  ends.push_back(b.bytes().size());
  b.integer(1, 0x80000000);
  ends.push_back(b.bytes().size());
  b.byte(11, 1);
  ends.push_back(b.bytes().size());
  b.text(25, "Über\rVersion: 1.3");
  ends.push_back(b.bytes().size());
  b.integer(30, 12);
  ends.push_back(b.bytes().size());
  const std::string& list = b.bytes();
  for (std::size_t n = 0; n <= list.size(); ++n) {
    const auto block = std::make_unique<char[]>(n);
    std::copy(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(n), block.get());
    const auto d = DecodePropertyList(PropertyObjectKind::StaticText, std::string_view(block.get(), n));
    // whole counts the entries that end at or before n, and boundary is where the last of them
    // ends. The entries end at 17, 23 and 26, so for n = 25 whole is 2 and boundary is 23. That
    // decoding is incomplete, stopped at 23, with two entries.
    std::size_t whole = 0;
    while (whole < ends.size() && ends[whole] <= n) ++whole;
    const std::size_t boundary = whole == 0 ? 0 : ends[whole - 1];
    // Only a cut exactly at an entry's end is complete, including n = 0 with no entries.
    EXPECT_EQ(d.complete, n == boundary) << n;
    EXPECT_EQ(d.stoppedAt, boundary) << n;
    EXPECT_EQ(d.entries.size(), whole) << n;
  }
}

TEST(PropertyList, NothingAfterTheStopIsApplied) {
  Canvas canvas;
  // 38 has no form for a canvas, so decoding stops there. Left is set to 20, and the 13 entry
  // after it never reaches top.
  const std::string list = PropertyListBuilder().integer(12, 20).integer(38, 1).integer(13, 30).bytes();
  EXPECT_FALSE(RuntimeMassPropertySetter(&canvas, list));
  EXPECT_EQ(canvas.left, 20);
  EXPECT_EQ(canvas.top, 0);
}

// An empty list is complete with nothing applied, and the window keeps its size of 100.
TEST(PropertyList, EmptyListIsCompleteAndChangesNothing) {
  Window w;
  const PropertyListResult r = RuntimeMassPropertySetter(&w, "");
  EXPECT_TRUE(r);
  EXPECT_EQ(r.applied, 0u);
  EXPECT_EQ(w.contentWidth, 100);
}

// A null object, and a Graphics object, whose type has no property-list kind, are both refused
// with an error text.
TEST(PropertyList, ObjectsOfNoListKindAreRefused) {
  const std::string list = PropertyListBuilder().text(0, "x").bytes();
  const PropertyListResult none = RuntimeMassPropertySetter(nullptr, list);
  EXPECT_FALSE(none);
  EXPECT_FALSE(none.error.empty());
  Graphics g(static_cast<Surface*>(nullptr));
  EXPECT_FALSE(RuntimeMassPropertySetter(&g, list));
}

TEST(PropertyList, AppliesWhatEachKindUsesAndKeepsTheRest) {
  Window w;
  // Entry 0 is a window flag that the window does not set, so it is returned in kept instead of
  // counted in applied, which leaves 8. The 99999 for the maximum height is clamped to 32000.
  const auto rw = RuntimeMassPropertySetter(&w, PropertyListBuilder()
                                                    .byte(0, 1)
                                                    .text(6, "Titel")
                                                    .integer(3, 313)
                                                    .integer(4, 387)
                                                    .colour(18, {0xFF, 0xFF, 0xFF})
                                                    .integer(20, 64)
                                                    .integer(21, 65)
                                                    .integer(22, 32000)
                                                    .integer(23, 99999)
                                                    .bytes());
  ASSERT_TRUE(rw) << rw.error;
  EXPECT_EQ(w.title, "Titel");
  EXPECT_EQ(w.contentWidth, 313);
  EXPECT_EQ(w.contentHeight, 387);
  EXPECT_EQ(w.minWidth, 64);
  EXPECT_EQ(w.minHeight, 65);
  EXPECT_EQ(w.maxWidth, 32000);
  EXPECT_EQ(w.maxHeight, 32000);  // sizes are kept within 0 … 32000
  EXPECT_EQ(w.backColour, (Color{0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(rw.applied, 8u);
  EXPECT_EQ(rw.kept, (std::vector<PropertyEntry>{{0, std::uint8_t{1}}}));

  EditField f;
  // Width -3 is clamped to 0. Byte 28 set to 1 turns multiline on, and bytes 16 and 11 set to 0
  // turn enabled and visible off.
  ASSERT_TRUE(RuntimeMassPropertySetter(&f, PropertyListBuilder()
                                                .text(0, "EditField1")
                                                .integer(12, 304)
                                                .integer(13, 30)
                                                .integer(14, -3)
                                                .integer(15, 272)
                                                .byte(28, 1)
                                                .byte(16, 0)
                                                .byte(11, 0)
                                                .text(38, "System")
                                                .integer(39, 12)
                                                .bytes()));
  EXPECT_EQ(f.name, "EditField1");
  EXPECT_EQ(f.left, 304);
  EXPECT_EQ(f.top, 30);
  EXPECT_EQ(f.width, 0);
  EXPECT_EQ(f.height, 272);
  EXPECT_TRUE(f.multiline);
  EXPECT_FALSE(f.enabled);
  EXPECT_FALSE(f.visible);
  EXPECT_EQ(f.fontName, "System");
  EXPECT_EQ(f.fontSize, 12);

  StaticText t;
  ASSERT_TRUE(RuntimeMassPropertySetter(
      &t, PropertyListBuilder().text(29, "Grotesque MT Lt").integer(30, 12).text(25, "a\rb").byte(34, 1).bytes()));
  EXPECT_EQ(t.fontName, "Grotesque MT Lt");
  EXPECT_EQ(t.fontSize, 12);
  EXPECT_EQ(t.text, "a\rb");

  Canvas c;
  ASSERT_TRUE(RuntimeMassPropertySetter(&c, PropertyListBuilder().text(7, "Test").bytes()));
  EXPECT_EQ(c.helpTag, "Test");

  MenuItem m;
  // For a menu item, 13 is a byte that sets enabled, and the 0x80000000 integer in 1 must be
  // accepted.
  ASSERT_TRUE(RuntimeMassPropertySetter(&m, PropertyListBuilder()
                                                .text(0, "AblageLaden")
                                                .text(5, "Laden")
                                                .integer(1, 0x80000000)
                                                .text(9, "O")
                                                .byte(13, 0)
                                                .bytes()));
  EXPECT_EQ(m.name, "AblageLaden");
  EXPECT_EQ(m.caption, "Laden");
  EXPECT_EQ(m.key, "O");
  EXPECT_FALSE(m.enabled);
}

}  // namespace
