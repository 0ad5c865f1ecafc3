/*
 * Builds achievement names from an id and a free-form title. The title is read by code point,
 * since many of the listed marks take several bytes in UTF-8.
 */
#include "game/progress/SteamApiNames.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"

namespace afterhours {
namespace {

constexpr std::u32string_view Separators = U"_/\\:：(（[【-—，,。.…";
constexpr std::u32string_view Dropped = U")）]】!！?？\"“”'‘’~";

}  // namespace

std::string NormalizeSteamNameSegment(std::string_view text) {
    std::string separated;
    for (const char32_t character : CodePoints(text)) {
        if (IsSpace(character) || Separators.find(character) != Separators.npos) {
            separated += '_';
        } else if (Dropped.find(character) == Dropped.npos) {
            separated += ToUtf8(character);
        }
    }
    // Skipping empty parts merges runs of "_" and trims both ends. "A: B!" becomes "A__B" in the
    // loop and "A_B" here.
    const std::string name = Join(Split(separated, "_", EmptyParts::Skip), "_");
    return name.empty() ? "UNNAMED" : name;
}

std::string BuildSteamApiName(int id, std::string_view title) {
    // The id keeps names apart when two titles come down to the same segment: 7 and "A: B!" give
    // "ACHIEVEMENT_7_A_B".
    return Format("ACHIEVEMENT_{0}_{1}", id, NormalizeSteamNameSegment(title));
}

}  // namespace afterhours
