#pragma once

#include <string>
#include <string_view>

namespace afterhours {

inline constexpr std::string_view DefaultNickname = "我";
inline constexpr int NicknameLength = 12;  // In graphemes, the characters that a player sees.

// The nickname as it goes into its field, whether typed, composed or pasted: one line of whole graphemes with at most
// two marks stacked on each, up to the first grapheme that is too long to be drawn as one. The field holds its text to
// this as it changes, and so shows no more than the name that is kept.
std::string NicknameAsTyped(std::string_view text);

// The nickname as the game keeps and shows it, whether the player typed it or a file brought it: the same line without
// spaces around it, of at most twelve graphemes, and "我" when nothing of it can be seen.
std::string TidyNickname(std::string_view nickname);

}  // namespace afterhours
