// The menu bar's entries, each written once: the menu bar is built from the menus' lists at the
// end, and the game reaches an item through its constant here, so that a misspelt item does not
// compile. An entry left out of its menu's list is not on the bar: a debug build stops at the
// first look for it.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace menu_table {

// One entry of a menu, or a menu's heading.
struct Entry {
  std::string_view name;       // empty for a separator
  std::string_view className;  // "MenuItem", "QuitMenuItem" or "AppleMenuItem"
  std::string_view caption;    // exact, "&" and trailing blanks included; "-" is a separator
  std::string_view key;        // command-key letter (Ctrl+letter), or empty
  bool enabled;
};

inline constexpr Entry kAblageMenu{"AblageMenu", "MenuItem", "&Ablage", "", true};
inline constexpr Entry kAblageBeenden{"AblageBeenden", "QuitMenuItem", "Beenden", "Q", true};
inline constexpr Entry kAblageberBSudoku{"AblageberBSudoku", "AppleMenuItem", "Über BrovaneSudoku", "", true};
inline constexpr Entry kAblageNeuesSpiel{"AblageNeuesSpiel", "MenuItem", "Neues Spiel          ", "N", true};
inline constexpr Entry kAblageLaden{"AblageLaden", "MenuItem", "Laden", "O", true};
inline constexpr Entry kAblageSpeichern{"AblageSpeichern", "MenuItem", "Speichern   ", "S", true};
inline constexpr Entry kAblageLsen{"AblageLsen", "MenuItem", "Lösen", "R", true};
inline constexpr Entry kAblageSeiteeinrichten{"AblageSeiteeinrichten", "MenuItem", "Seite einrichten ", "", true};
inline constexpr Entry kAblageDrucken{"AblageDrucken", "MenuItem", "Drucken               ", "P", true};

inline constexpr Entry kBearbeitenMenu{"BearbeitenMenu", "MenuItem", "&Bearbeiten", "", true};
inline constexpr Entry kBearbeitenWiderrufen{"BearbeitenWiderrufen", "MenuItem", "&Widerrufen", "Z", false};
inline constexpr Entry kBearbeitenAusschneiden{"BearbeitenAusschneiden", "MenuItem", "&Ausschneiden", "X", true};
inline constexpr Entry kBearbeitenKopieren{"BearbeitenKopieren", "MenuItem", "&Kopieren", "C", true};
inline constexpr Entry kBearbeitenEinfügen{"BearbeitenEinfügen", "MenuItem", "&Einfügen", "V", true};
inline constexpr Entry kBearbeitenLöschen{"BearbeitenLöschen", "MenuItem", "Löschen", "", true};
inline constexpr Entry kBearbeitenAllesaufAnfang{"BearbeitenAllesaufAnfang", "MenuItem", "Alles auf Anfang ", "", true};

// The separator under the About command belongs to the application menu, as that command does.
inline constexpr Entry kAboutSeparator{"", "AppleMenuItem", "-", "", true};
inline constexpr Entry kSeparator{"", "MenuItem", "-", "", true};

// A menu: its heading and its entries.
struct Menu {
  const Entry* heading;
  std::span<const Entry* const> entries;
};

// The entries of each menu from the top down.
inline constexpr std::array<const Entry*, 12> kAblage{
    &kAblageBeenden, &kAblageberBSudoku, &kAboutSeparator,        &kAblageNeuesSpiel,
    &kSeparator,     &kAblageLaden,      &kAblageSpeichern,       &kSeparator,
    &kAblageLsen,    &kSeparator,        &kAblageSeiteeinrichten, &kAblageDrucken};
inline constexpr std::array<const Entry*, 8> kBearbeiten{
    &kBearbeitenWiderrufen, &kSeparator, &kBearbeitenAusschneiden,  &kBearbeitenKopieren, &kBearbeitenEinfügen,
    &kBearbeitenLöschen,    &kSeparator, &kBearbeitenAllesaufAnfang};

// The menu bar from left to right.
inline constexpr std::array<Menu, 2> kMenuBar{{{&kAblageMenu, kAblage}, {&kBearbeitenMenu, kBearbeiten}}};

}  // namespace menu_table
