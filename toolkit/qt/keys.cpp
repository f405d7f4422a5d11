// The key translation of the window peers.
#include "toolkit/qt/keys.h"

#include "toolkit/key_codes.h"

// Ctrl is tested before any other key, so Ctrl with anything but a letter means nothing: Ctrl+C
// gives a Command with letter 'C', while Ctrl+1 or Ctrl+Return gives Kind::None.
KeyMeaning translateKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  KeyMeaning m;
  if (modifiers & Qt::ControlModifier) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
      m.kind = KeyMeaning::Kind::Command;
      m.letter = static_cast<char>('A' + (key - Qt::Key_A));
    }
    return m;
  }
  // Sets the result to a Key holding the single character and returns a copy of it, so each case
  // of the switch ends in one line.
  auto code = [&](char c) {
    m.kind = KeyMeaning::Kind::Key;
    m.key = std::string(1, c);
    return m;
  };
  switch (key) {
    case Qt::Key_Escape:
      return code(key_code::kEscape);
    case Qt::Key_Left:
      return code(key_code::kLeft);
    case Qt::Key_Right:
      return code(key_code::kRight);
    case Qt::Key_Up:
      return code(key_code::kUp);
    case Qt::Key_Down:
      return code(key_code::kDown);
    case Qt::Key_Tab:
      return code(key_code::kTab);
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return code('\r');
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
      return code(key_code::kBackspace);
    default:
      break;
  }
  // Other control characters (Shift+Tab gives "\x19") are no text for the window.
  if (text.isEmpty()) return m;
  // A single control character anywhere in the text makes the whole press mean nothing, rather
  // than passing on the printable rest.
  for (QChar c : text) {
    if (c.unicode() < 32 || c.unicode() == 127) return m;
  }
  m.kind = KeyMeaning::Kind::Key;
  m.key = text.toStdString();
  return m;
}
