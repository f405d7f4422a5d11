// The codes of the special keys as the window's key event gets them: each key is a
// one-character string, printable keys as themselves, these keys as their old control codes.
#pragma once

namespace key_code {
inline constexpr char kBackspace = 8;  // the Delete key too
inline constexpr char kTab = 9;
inline constexpr char kEscape = 27;
inline constexpr char kLeft = 28;
inline constexpr char kRight = 29;
inline constexpr char kUp = 30;
inline constexpr char kDown = 31;
}  // namespace key_code
