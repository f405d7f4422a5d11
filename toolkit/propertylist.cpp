// Property lists: the numbering of each kind of object, the builder, the decoder and the mass
// property setter.
#include "toolkit/propertylist.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "toolkit/controls.h"
#include "toolkit/menu.h"
#include "toolkit/runtime_state.h"
#include "toolkit/window.h"

namespace {

using Form = PropertyForm;
using Kind = PropertyObjectKind;

// Sizes of a window or a control are kept within what a screen can hold.
constexpr std::int32_t kMaxExtent = 32000;

namespace control = property::control;
namespace edit_field = property::edit_field;
namespace static_text = property::static_text;
namespace window = property::window;
namespace menu_item = property::menu_item;

// The numbers and forms each kind accepts. PropertyFormOf searches an edit field's or static
// text's own table first and then this control table, so those kinds take both sets of numbers.
constexpr std::array kControlProperties{
    control::kName, control::kFlags, control::kHelpTag, control::kVisible, control::kLeft,
    control::kTop,  control::kWidth, control::kHeight,  control::kEnabled, control::kFrame,
};
constexpr std::array kEditFieldProperties{
    edit_field::kFlag27, edit_field::kMultiline, edit_field::kFlag29,   edit_field::kBackColour, edit_field::kFlag36,
    edit_field::kFlag37, edit_field::kFontName,  edit_field::kFontSize, edit_field::kFlag59,
};
constexpr std::array kStaticTextProperties{
    static_text::kText,
    static_text::kFontName,
    static_text::kFontSize,
    static_text::kFlag34,
};
// Window numbers overlap control numbers (0, 11, 18), which is harmless because a window never
// consults the control table.
constexpr std::array kWindowProperties{
    window::kFlag0,     window::kContentWidth, window::kContentHeight, window::kTitle,      window::kFlag8,
    window::kFlag9,     window::kFlag10,       window::kFlag11,        window::kBackColour, window::kMinWidth,
    window::kMinHeight, window::kMaxWidth,     window::kMaxHeight,
};
constexpr std::array kMenuItemProperties{
    menu_item::kName, menu_item::kFlags, menu_item::kCaption, menu_item::kKey, menu_item::kEnabled,
};

// Linear search; the form of the first spec with that number, or nothing.
template <std::size_t N>
std::optional<Form> formIn(const std::array<PropertySpec, N>& table, std::uint16_t n) {
  for (const PropertySpec& p : table) {
    if (p.number == n) return p.form;
  }
  return std::nullopt;
}

// True when the bytes are well-formed UTF-8: no stray continuation bytes, no overlong forms,
// no surrogates, nothing beyond U+10FFFF.
bool validUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t len = 0;
    std::uint32_t cp = 0;
    if (c < 0x80) {
      ++i;
      continue;
    }
    // C0 and C1 are refused as lead bytes because they could only start overlong two-byte forms;
    // F5 to FF would start code points past U+10FFFF.
    if (c >= 0xC2 && c <= 0xDF) {
      len = 2;
      cp = c & 0x1Fu;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
      cp = c & 0x0Fu;
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      cp = c & 0x07u;
    } else {
      return false;
    }
    // A sequence cut off by the end of the text is invalid.
    if (s.size() - i < len) return false;
    for (std::size_t k = 1; k < len; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      // Each continuation byte must be 10xxxxxx; its low six bits are appended to the code point.
      if ((cc & 0xC0u) != 0x80u) return false;
      cp = (cp << 6) | (cc & 0x3Fu);
    }
    // E0 80 80 decodes to 0, below 0x800, so it is overlong. ED A0 80 decodes to 0xD800, a
    // surrogate. F4 90 80 80 decodes to 0x110000, past the limit.
    if ((len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      return false;
    }
    i += len;
  }
  return true;
}

// Big-endian; the caller must have checked that four bytes follow `at`. For example, 00 00 01 2C
// gives 300.
std::uint32_t readU32(std::string_view s, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t k = 0; k < 4; ++k) v = (v << 8) | static_cast<unsigned char>(s[at + k]);
  return v;
}

// The German kind name used in decoder error messages; a value outside the enumerators gives an
// empty name.
const char* kindName(Kind kind) {
  switch (kind) {
    case Kind::Window:
      return "Fenster";
    case Kind::Canvas:
      return "Canvas";
    case Kind::EditField:
      return "Textfeld";
    case Kind::BevelButton:
      return "Schaltfläche";
    case Kind::StaticText:
      return "Beschriftung";
    case Kind::MenuItem:
      return "Menüeintrag";
  }
  return "";
}

// ---- Applying entries ----------------------------------------------------------------------

std::int32_t extent(std::int32_t v) { return std::clamp(v, 0, kMaxExtent); }

// Null when the variant holds another alternative. The apply functions dereference these
// unchecked, so each entry must come from DecodePropertyList for the same kind, which stores the
// alternative the number's form fixes.
const std::int32_t* asInt(const PropertyEntry& e) { return std::get_if<std::int32_t>(&e.value); }
const std::string* asText(const PropertyEntry& e) { return std::get_if<std::string>(&e.value); }
std::optional<bool> asFlag(const PropertyEntry& e) {
  // Any nonzero byte is true, so 0x02 sets the flag.
  if (const auto* b = std::get_if<std::uint8_t>(&e.value)) return *b != 0;
  return std::nullopt;
}

// Each apply function sets what the object uses and returns false for what it keeps unused.
bool applyControl(Control& c, const PropertyEntry& e) {
  // kFlags and kFrame fall to default and end up in the result's kept entries.
  switch (e.number) {
    case control::kName.number:
      c.name = *asText(e);
      return true;
    case control::kHelpTag.number:
      c.helpTag = *asText(e);
      return true;
    case control::kVisible.number:
      c.visible = *asFlag(e);
      return true;
    case control::kLeft.number:
      c.left = *asInt(e);
      return true;
    case control::kTop.number:
      c.top = *asInt(e);
      return true;
    case control::kWidth.number:
      // Sizes are clamped: -5 becomes 0 and 40000 becomes 32000. Left and top are not clamped and
      // may be negative.
      c.width = extent(*asInt(e));
      return true;
    case control::kHeight.number:
      c.height = extent(*asInt(e));
      return true;
    case control::kEnabled.number:
      c.enabled = *asFlag(e);
      return true;
    default:
      return false;
  }
}

bool applyEditField(EditField& f, const PropertyEntry& e) {
  // Numbers this field does not use, such as kBackColour or the bare flags, pass to applyControl
  // and come back false from its default.
  switch (e.number) {
    case edit_field::kMultiline.number:
      f.multiline = *asFlag(e);
      return true;
    case edit_field::kFontName.number:
      f.fontName = *asText(e);
      return true;
    case edit_field::kFontSize.number:
      f.fontSize = *asInt(e);
      return true;
    default:
      return applyControl(f, e);
  }
}

bool applyStaticText(StaticText& t, const PropertyEntry& e) {
  // Numbers other than text, font name and font size go to the control numbers.
  switch (e.number) {
    case static_text::kText.number:
      t.text = *asText(e);
      return true;
    case static_text::kFontName.number:
      t.fontName = *asText(e);
      return true;
    case static_text::kFontSize.number:
      t.fontSize = *asInt(e);
      return true;
    default:
      return applyControl(t, e);
  }
}

bool applyWindow(Window& w, const PropertyEntry& e) {
  // The bare window flags (kFlag0 to kFlag11) fall to default and are kept, not applied.
  switch (e.number) {
    case window::kTitle.number:
      w.title = *asText(e);
      return true;
    case window::kContentWidth.number:
      w.contentWidth = extent(*asInt(e));
      return true;
    case window::kContentHeight.number:
      w.contentHeight = extent(*asInt(e));
      return true;
    case window::kMinWidth.number:
      w.minWidth = extent(*asInt(e));
      return true;
    case window::kMinHeight.number:
      w.minHeight = extent(*asInt(e));
      return true;
    case window::kMaxWidth.number:
      w.maxWidth = extent(*asInt(e));
      return true;
    case window::kMaxHeight.number:
      w.maxHeight = extent(*asInt(e));
      return true;
    case window::kBackColour.number:
      // The decoder gives number 18 the Colour form for windows, so the variant holds a Color
      // here.
      w.backColour = *std::get_if<Color>(&e.value);
      return true;
    default:
      return false;
  }
}

bool applyMenuItem(MenuItem& m, const PropertyEntry& e) {
  // kFlags is read but kept unused.
  switch (e.number) {
    case menu_item::kName.number:
      m.name = *asText(e);
      return true;
    case menu_item::kCaption.number:
      m.caption = *asText(e);
      return true;
    case menu_item::kKey.number:
      m.key = *asText(e);
      return true;
    case menu_item::kEnabled.number:
      m.enabled = *asFlag(e);
      return true;
    default:
      return false;
  }
}

// The static_casts rely on kind having come from PropertyKindOf for this same object. Canvas and
// bevel button take only the control numbers.
bool apply(Object& object, Kind kind, const PropertyEntry& e) {
  switch (kind) {
    case Kind::Window:
      return applyWindow(static_cast<Window&>(object), e);
    case Kind::Canvas:
    case Kind::BevelButton:
      return applyControl(static_cast<Control&>(object), e);
    case Kind::EditField:
      return applyEditField(static_cast<EditField&>(object), e);
    case Kind::StaticText:
      return applyStaticText(static_cast<StaticText&>(object), e);
    case Kind::MenuItem:
      return applyMenuItem(static_cast<MenuItem&>(object), e);
  }
  return false;
}

}  // namespace

// The first cast that succeeds decides the kind, so the order settles any object that matches more
// than one check. A null object matches none and gives nothing.
std::optional<PropertyObjectKind> PropertyKindOf(const Object* object) {
  if (dynamic_cast<const Window*>(object)) return Kind::Window;
  if (dynamic_cast<const Canvas*>(object)) return Kind::Canvas;
  if (dynamic_cast<const EditField*>(object)) return Kind::EditField;
  if (dynamic_cast<const BevelButton*>(object)) return Kind::BevelButton;
  if (dynamic_cast<const StaticText*>(object)) return Kind::StaticText;
  if (dynamic_cast<const MenuItem*>(object)) return Kind::MenuItem;
  return std::nullopt;
}

// Must agree with apply: every number given a form here is one the decoder accepts and apply then
// handles or keeps.
std::optional<PropertyForm> PropertyFormOf(PropertyObjectKind kind, std::uint16_t number) {
  switch (kind) {
    case Kind::Window:
      return formIn(kWindowProperties, number);
    case Kind::Canvas:
    case Kind::BevelButton:
      return formIn(kControlProperties, number);
    case Kind::EditField:
      if (const auto form = formIn(kEditFieldProperties, number)) return form;
      return formIn(kControlProperties, number);
    case Kind::StaticText:
      if (const auto form = formIn(kStaticTextProperties, number)) return form;
      return formIn(kControlProperties, number);
    case Kind::MenuItem:
      return formIn(kMenuItemProperties, number);
  }
  return std::nullopt;
}

// ---- Builder --------------------------------------------------------------------------------

void PropertyListBuilder::number(std::uint16_t n) {
  // High byte first: number 39 is written as 00 27.
  bytes_.push_back(static_cast<char>(n >> 8));
  bytes_.push_back(static_cast<char>(n & 0xFFu));
}

void PropertyListBuilder::u32(std::uint32_t v) {
  // Shifts 24, 16, 8, 0 write the value big-endian.
  for (int shift = 24; shift >= 0; shift -= 8) bytes_.push_back(static_cast<char>((v >> shift) & 0xFFu));
}

PropertyListBuilder& PropertyListBuilder::integer(std::uint16_t n, std::int64_t value) {
  number(n);
  // Only the low 32 bits survive. -1 is written as FF FF FF FF and decodes back to -1; 0x100000005
  // is written as 5.
  u32(static_cast<std::uint32_t>(value));
  return *this;
}

PropertyListBuilder& PropertyListBuilder::byte(std::uint16_t n, std::uint8_t value) {
  number(n);
  bytes_.push_back(static_cast<char>(value));
  return *this;
}

PropertyListBuilder& PropertyListBuilder::colour(std::uint16_t n, Color value) {
  number(n);
  bytes_.push_back(static_cast<char>(value.r));
  bytes_.push_back(static_cast<char>(value.g));
  bytes_.push_back(static_cast<char>(value.b));
  return *this;
}

PropertyListBuilder& PropertyListBuilder::text(std::uint16_t n, std::string_view value) {
  number(n);
  // The count is in bytes, not characters, so "ä" counts 2. No UTF-8 check is made here; the
  // decoder rejects invalid text.
  u32(static_cast<std::uint32_t>(value.size()));
  bytes_.append(value);
  return *this;
}

std::uint16_t PropertyListBuilder::checked(PropertySpec p, PropertyForm form) {
  // Only the form is compared, not whether the number belongs to the kind the list is for.
  if (p.form != form) throw std::logic_error("property " + std::to_string(p.number) + " written in the wrong form");
  return p.number;
}

// The spec overloads check the form; the raw-number overloads above write any form unchecked.
PropertyListBuilder& PropertyListBuilder::integer(PropertySpec p, std::int64_t value) {
  return integer(checked(p, Form::Integer), value);
}
PropertyListBuilder& PropertyListBuilder::byte(PropertySpec p, std::uint8_t value) {
  return byte(checked(p, Form::Byte), value);
}
PropertyListBuilder& PropertyListBuilder::colour(PropertySpec p, Color value) {
  return colour(checked(p, Form::Colour), value);
}
PropertyListBuilder& PropertyListBuilder::text(PropertySpec p, std::string_view value) {
  return text(checked(p, Form::Text), value);
}

// ---- Decoder --------------------------------------------------------------------------------

PropertyListDecoding DecodePropertyList(PropertyObjectKind kind, std::string_view list) {
  PropertyListDecoding out;
  std::size_t at = 0;
  // Records the start offset of the failing entry, not the byte where it failed. Entries already
  // read stay in out, and complete stays false.
  auto stop = [&](const std::string& why) {
    out.stoppedAt = at;
    out.error = "Eigenschaftsliste (" + std::string(kindName(kind)) + "), Byte " + std::to_string(at) + ": " + why;
    return out;
  };
  while (at < list.size()) {
    const std::size_t left = list.size() - at;
    // A lone trailing byte cannot hold a number.
    if (left < 2) return stop("die Eigenschaftsnummer ist abgeschnitten.");
    const auto number = static_cast<std::uint16_t>((static_cast<unsigned char>(list[at]) << 8) |
                                                   static_cast<unsigned char>(list[at + 1]));
    // An unknown number stops decoding altogether, since without a form the size of its value
    // cannot be known.
    const auto form = PropertyFormOf(kind, number);
    if (!form) return stop("die Eigenschaft " + std::to_string(number) + " ist unbekannt.");
    const std::size_t valueAt = at + 2;
    // Bytes after the number; may be 0, and valueAt never exceeds list.size() because left is at
    // least 2.
    const std::size_t room = list.size() - valueAt;
    const std::string cut = "der Wert der Eigenschaft " + std::to_string(number) + " ist abgeschnitten.";
    // The int32 0 is only a placeholder; every case of the switch overwrites it or returns.
    PropertyEntry entry{number, std::int32_t{0}};
    std::size_t size = 0;
    switch (*form) {
      case Form::Integer:
        if (room < 4) return stop(cut);
        // Read unsigned and reinterpreted: FF FF FF FF gives -1.
        entry.value = static_cast<std::int32_t>(readU32(list, valueAt));
        size = 4;
        break;
      case Form::Byte:
        if (room < 1) return stop(cut);
        entry.value = static_cast<std::uint8_t>(list[valueAt]);
        size = 1;
        break;
      case Form::Colour:
        if (room < 3) return stop(cut);
        entry.value = Color{static_cast<std::uint8_t>(list[valueAt]), static_cast<std::uint8_t>(list[valueAt + 1]),
                            static_cast<std::uint8_t>(list[valueAt + 2])};
        size = 3;
        break;
      case Form::Text: {
        if (room < 4) return stop(cut);
        const std::uint32_t count = readU32(list, valueAt);
        // Comparing count with the remaining room avoids adding count to an offset. With room 10
        // and count 7, 6 < 7, so the entry is cut.
        if (room - 4 < count) return stop(cut);
        const std::string_view text = list.substr(valueAt + 4, count);
        if (!validUtf8(text)) {
          return stop("der Text der Eigenschaft " + std::to_string(number) + " ist kein gültiges UTF-8.");
        }
        entry.value = std::string(text);
        // Example: the text "Hi" takes 4 + 2 value bytes after the 2-byte number, so at moves 8
        // bytes.
        size = 4 + static_cast<std::size_t>(count);
        break;
      }
    }
    out.entries.push_back(std::move(entry));
    at = valueAt + size;
  }
  // An empty list gives complete with no entries and stoppedAt 0.
  out.complete = true;
  out.stoppedAt = at;
  return out;
}

// ---- Mass property setter -------------------------------------------------------------------

PropertyListResult RuntimeMassPropertySetter(Object* object, std::string_view list) {
  PropertyListResult result;
  // A null or unrecognised object gets the error with applied 0 and complete false, and the list
  // is not read.
  const auto kind = PropertyKindOf(object);
  if (!kind) {
    result.error = "Eigenschaftsliste: das Objekt ist weder Fenster noch Steuerelement noch Menüeintrag.";
    return result;
  }
  PropertyListDecoding decoded = DecodePropertyList(*kind, list);
  // Entries before a stop are still applied, so a list that stops part-way leaves the object
  // partly set.
  for (PropertyEntry& e : decoded.entries) {
    if (apply(*object, *kind, e)) {
      ++result.applied;
    } else {
      result.kept.push_back(std::move(e));
    }
  }
  result.complete = decoded.complete;
  result.error = std::move(decoded.error);
  // A control that the back end already shows is told of its new state.
  if (auto* control = dynamic_cast<Control*>(object)) toolkit::detail::notifyChanged(*control);
  return result;
}
