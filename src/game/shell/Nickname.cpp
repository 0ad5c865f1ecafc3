#include "game/shell/Nickname.h"

#include <algorithm>
#include <vector>

#include "engine/core/Strings.h"

namespace afterhours {
namespace {

// The longest emoji, a kiss of two people with their skin tones, has ten codes. A grapheme of more is a pile of marks
// that would spill out of any box, or a chain of joined emoji that no font draws as one.
constexpr int MostCodesInAGrapheme = 10;

std::string OneLine(std::string_view text) {
    std::u32string codes = CodePoints(text);
    std::erase_if(
        codes, [](char32_t each) { return each < U' ' || each == U'\x7f' || each == U'\u2028' || each == U'\u2029'; });
    return ToUtf8(codes);
}

}  // namespace

std::string TidyNickname(std::string_view nickname) {
    const std::string line = Trim(OneLine(nickname));
    const std::vector<std::size_t> ends = GraphemeEndOffsets(line);
    std::size_t kept = 0;
    for (std::size_t grapheme = 0; grapheme < std::min<std::size_t>(ends.size(), NicknameLength); ++grapheme) {
        const std::string_view each = std::string_view(line).substr(kept, ends[grapheme] - kept);
        if (CodePoints(each).size() > MostCodesInAGrapheme) break;
        kept = ends[grapheme];
    }
    const std::string tidy = TrimEnd(std::string_view(line).substr(0, kept));
    return tidy.empty() ? std::string(DefaultNickname) : tidy;
}

}  // namespace afterhours
