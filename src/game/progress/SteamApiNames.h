#pragma once

#include <string>
#include <string_view>

namespace afterhours {

// Makes a title fit to be part of a Steam name: spaces and punctuation go or become one "_". Nothing left gives
// "UNNAMED".
std::string NormalizeSteamNameSegment(std::string_view text);
// The name of one of the second game's achievements.
std::string BuildSteamApiName(int id, std::string_view title);

}  // namespace afterhours
