#include "game/shell/Nickname.h"

#include <algorithm>
#include <vector>

#include "engine/core/Strings.h"
#include "engine/text/Breaks.h"

namespace afterhours {
namespace {

// The longest emoji, a kiss of two people with their skin tones, has ten codes. A grapheme of more, once its marks are
// held, is a chain of joined emoji that no font draws as one.
constexpr int MostCodesInAGrapheme = 10;
// Marks stack on a letter without end, and a pile of them runs out of the name plate, the save row and the line of
// history above. Two are as many as a language sets on one letter (Vietnamese puts a tone over a vowel's own mark), and
// as many as the name plate has room for above a tall letter; the rest are dropped and the letter stays.
constexpr int MostStackedMarks = 2;

std::string OneLine(std::string_view text) {
    std::u32string codes = CodePoints(text);
    std::erase_if(
        codes, [](char32_t each) { return each < U' ' || each == U'\x7f' || each == U'\u2028' || each == U'\u2029'; });
    return ToUtf8(codes);
}

std::u32string WithFewMarks(std::string_view grapheme) {
    std::u32string kept;
    int marks = 0;
    for (const char32_t code : CodePoints(grapheme)) {
        if (!IsStackingMark(code) || ++marks <= MostStackedMarks) kept += code;
    }
    return kept;
}

}  // namespace

std::string TidyNickname(std::string_view nickname) {
    const std::string line = Trim(OneLine(nickname));
    const std::vector<std::size_t> ends = GraphemeEndOffsets(line);
    std::u32string kept;
    for (std::size_t grapheme = 0, start = 0; grapheme < std::min<std::size_t>(ends.size(), NicknameLength);
         ++grapheme) {
        const std::u32string each = WithFewMarks(std::string_view(line).substr(start, ends[grapheme] - start));
        if (each.size() > MostCodesInAGrapheme) break;
        kept += each;
        start = ends[grapheme];
    }
    const std::string tidy = TrimEnd(ToUtf8(kept));
    return ShowsNothing(tidy) ? std::string(DefaultNickname) : tidy;
}

}  // namespace afterhours
