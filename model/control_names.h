// The names of the main window's controls that the game reaches by name, each by what it is for.
#pragma once

#include <string>
#include <string_view>

namespace control_name {
inline constexpr std::string_view kBoard = "Canvas1";
inline constexpr std::string_view kMoveLog = "EditField1";
inline constexpr std::string_view kTestButton = "BevelButton10";
inline constexpr std::string_view kTakeButton = "BevelButton11";  // "Nehmen"
inline constexpr std::string_view kResetButton = "BevelButton12";
inline constexpr std::string_view kDebugButton = "BevelButton13";
inline constexpr std::string_view kStartButton = "BevelButton14";

// The button of digit d (1 to 9).
inline std::string digitButton(int d) { return "BevelButton" + std::to_string(d); }
}  // namespace control_name
