// Key events of the GUI library translated to the window's one-character keys.
#pragma once

#include <QString>
#include <Qt>
#include <optional>
#include <string>

// What a key press means to the window.
struct KeyMeaning {
  enum class Kind { None, Key, Command };
  Kind kind = Kind::None;
  std::string key;     // Kind::Key: the key's one-character string (toolkit/key_codes.h)
  char letter = '\0';  // Kind::Command: the upper-case letter of Ctrl+letter
};

// Escape, the arrows, Tab, Backspace and Delete → their codes (Delete as Backspace), Return and
// Enter → "\r", Ctrl+letter a command key, printable text as itself; every other key means
// nothing.
KeyMeaning translateKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);
