#include "game/shell/Nickname.h"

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
    std::size_t kept = 0;
    int count = 0;
    for (const std::size_t end : GraphemeEndOffsets(line)) {
        if (count++ == NicknameLength) break;
        if (static_cast<int>(CodePoints(std::string_view(line).substr(kept, end - kept)).size()) >
            MostCodesInAGrapheme) {
            break;
        }
        kept = end;
    }
    const std::string tidy = TrimEnd(std::string_view(line).substr(0, kept));
    return tidy.empty() ? std::string(DefaultNickname) : tidy;
}

}  // namespace afterhours
