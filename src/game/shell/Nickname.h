#pragma once

#include <string>
#include <string_view>

namespace afterhours {

inline constexpr std::string_view DefaultNickname = "我";
inline constexpr int NicknameLength = 12;  // In graphemes, the characters that a player sees.

// The nickname as the game keeps and shows it, whether the player typed it or a file brought it: one line, without
// spaces around it, of at most twelve whole graphemes with at most two marks stacked on each, and "我" when nothing of
// it can be seen.
std::string TidyNickname(std::string_view nickname);

}  // namespace afterhours
