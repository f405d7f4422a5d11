// Property lists: the binary form in which a window, a control or a menu item gets its name,
// position, size, texts and flags in one call, and the builder that writes such lists.
//
// A list is a run of entries with no count and no terminator. Each entry is a 16-bit big-endian
// property number followed by a value whose form the number fixes for the kind of object: a
// 32-bit big-endian integer, a single byte, three colour bytes (red, green, blue), or a 32-bit
// big-endian byte count followed by that many bytes of UTF-8 text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "toolkit/object.h"
#include "toolkit/types.h"

enum class PropertyForm { Integer, Byte, Colour, Text };

// The kinds of object a list can describe; each has its own numbering.
enum class PropertyObjectKind { Window, Canvas, EditField, BevelButton, StaticText, MenuItem };

// One property of a kind of object: its number and the form of its value.
struct PropertySpec {
  std::uint16_t number;
  PropertyForm form;
};

// The property numbers of every kind of object, each with its form: the one table that the
// builder writes by and the decoder reads by. A flag or colour without a name of its own is
// carried by the lists and read by no code.
namespace property {

// Every control: canvas, edit field, bevel button, static text. A canvas and a bevel button
// have these only.
namespace control {
inline constexpr PropertySpec kName{0, PropertyForm::Text};
inline constexpr PropertySpec kFlags{1, PropertyForm::Integer};  // 0x80000000 in every list
inline constexpr PropertySpec kHelpTag{7, PropertyForm::Text};
inline constexpr PropertySpec kVisible{11, PropertyForm::Byte};
inline constexpr PropertySpec kLeft{12, PropertyForm::Integer};
inline constexpr PropertySpec kTop{13, PropertyForm::Integer};
inline constexpr PropertySpec kWidth{14, PropertyForm::Integer};
inline constexpr PropertySpec kHeight{15, PropertyForm::Integer};
inline constexpr PropertySpec kEnabled{16, PropertyForm::Byte};
inline constexpr PropertySpec kFrame{18, PropertyForm::Byte};
}  // namespace control

namespace edit_field {
inline constexpr PropertySpec kFlag27{27, PropertyForm::Byte};
inline constexpr PropertySpec kMultiline{28, PropertyForm::Byte};
inline constexpr PropertySpec kFlag29{29, PropertyForm::Byte};
inline constexpr PropertySpec kBackColour{34, PropertyForm::Colour};
inline constexpr PropertySpec kFlag36{36, PropertyForm::Byte};
inline constexpr PropertySpec kFlag37{37, PropertyForm::Byte};
inline constexpr PropertySpec kFontName{38, PropertyForm::Text};
inline constexpr PropertySpec kFontSize{39, PropertyForm::Integer};
inline constexpr PropertySpec kFlag59{59, PropertyForm::Byte};
}  // namespace edit_field

namespace static_text {
inline constexpr PropertySpec kText{25, PropertyForm::Text};
inline constexpr PropertySpec kFontName{29, PropertyForm::Text};
inline constexpr PropertySpec kFontSize{30, PropertyForm::Integer};
inline constexpr PropertySpec kFlag34{34, PropertyForm::Byte};
}  // namespace static_text

namespace window {
inline constexpr PropertySpec kFlag0{0, PropertyForm::Byte};
inline constexpr PropertySpec kContentWidth{3, PropertyForm::Integer};
inline constexpr PropertySpec kContentHeight{4, PropertyForm::Integer};
inline constexpr PropertySpec kTitle{6, PropertyForm::Text};
inline constexpr PropertySpec kFlag8{8, PropertyForm::Byte};
inline constexpr PropertySpec kFlag9{9, PropertyForm::Byte};
inline constexpr PropertySpec kFlag10{10, PropertyForm::Byte};
inline constexpr PropertySpec kFlag11{11, PropertyForm::Byte};
inline constexpr PropertySpec kBackColour{18, PropertyForm::Colour};
inline constexpr PropertySpec kMinWidth{20, PropertyForm::Integer};
inline constexpr PropertySpec kMinHeight{21, PropertyForm::Integer};
inline constexpr PropertySpec kMaxWidth{22, PropertyForm::Integer};
inline constexpr PropertySpec kMaxHeight{23, PropertyForm::Integer};
}  // namespace window

namespace menu_item {
inline constexpr PropertySpec kName{0, PropertyForm::Text};
inline constexpr PropertySpec kFlags{1, PropertyForm::Integer};
inline constexpr PropertySpec kCaption{5, PropertyForm::Text};
inline constexpr PropertySpec kKey{9, PropertyForm::Text};  // command-key letter
inline constexpr PropertySpec kEnabled{13, PropertyForm::Byte};
}  // namespace menu_item

}  // namespace property

// The kind of an object as far as property lists go, or nothing for any other object.
std::optional<PropertyObjectKind> PropertyKindOf(const Object* object);

// The form of a property number for a kind of object, or nothing for a number it does not have.
std::optional<PropertyForm> PropertyFormOf(PropertyObjectKind kind, std::uint16_t number);

// One decoded entry: the value in the form its number fixes.
struct PropertyEntry {
  std::uint16_t number = 0;
  std::variant<std::int32_t, std::uint8_t, Color, std::string> value;
  friend bool operator==(const PropertyEntry&, const PropertyEntry&) = default;
};

// Writes a list entry by entry, in the order the calls come. Given a property of the table, it
// throws std::logic_error when the property's form is not the one written: a slip in the code
// that builds the list.
class PropertyListBuilder {
 public:
  PropertyListBuilder& integer(std::uint16_t number, std::int64_t value);  // kept to its low 32 bits
  PropertyListBuilder& byte(std::uint16_t number, std::uint8_t value);
  PropertyListBuilder& colour(std::uint16_t number, Color value);
  PropertyListBuilder& text(std::uint16_t number, std::string_view value);
  PropertyListBuilder& integer(PropertySpec p, std::int64_t value);
  PropertyListBuilder& byte(PropertySpec p, std::uint8_t value);
  PropertyListBuilder& colour(PropertySpec p, Color value);
  PropertyListBuilder& text(PropertySpec p, std::string_view value);
  const std::string& bytes() const { return bytes_; }

 private:
  static std::uint16_t checked(PropertySpec p, PropertyForm form);
  void number(std::uint16_t n);
  void u32(std::uint32_t v);
  std::string bytes_;
};

// A list read up to its end or up to the first entry that does not fit.
struct PropertyListDecoding {
  std::vector<PropertyEntry> entries;  // every entry before the stop, in list order
  bool complete = false;               // the whole list was read
  std::size_t stoppedAt = 0;           // byte offset of the entry that did not fit
  std::string error;                   // why it stopped, in German; empty when complete
};

// Reads a list for a kind of object. An entry does not fit when its number is cut off or unknown
// for the kind, its value runs past the end of the list, or its text is not valid UTF-8.
PropertyListDecoding DecodePropertyList(PropertyObjectKind kind, std::string_view list);

// What RuntimeMassPropertySetter did.
struct PropertyListResult {
  std::size_t applied = 0;          // entries that set a property of the object
  std::vector<PropertyEntry> kept;  // read but not used by the object (flags, colours, ...)
  bool complete = false;            // the whole list was read and applied
  std::string error;                // in German; empty when complete
  explicit operator bool() const { return complete; }
};

// Applies a property list to a window, canvas, edit field, bevel button, static text or menu
// item. Entries up to the first one that does not fit are applied, nothing after it; an object
// of another kind (or nullptr) gets nothing.
PropertyListResult RuntimeMassPropertySetter(Object* object, std::string_view list);
