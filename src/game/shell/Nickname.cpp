#include "game/shell/Nickname.h"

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

std::u32string WithFewMarks(std::string_view grapheme) {
    std::u32string kept;
    int marks = 0;
    for (const char32_t code : CodePoints(grapheme)) {
        if (!IsStackingMark(code) || ++marks <= MostStackedMarks) kept += code;
    }
    return kept;
}

}  // namespace

std::string NicknameAsTyped(std::string_view text) {
    const std::string line = OneLine(text);
    const std::vector<std::size_t> ends = GraphemeEndOffsets(line);
    std::u32string kept;
    for (std::size_t start = 0; const std::size_t end : ends) {
        const std::u32string each = WithFewMarks(std::string_view(line).substr(start, end - start));
        if (each.size() > MostCodesInAGrapheme) break;
        kept += each;
        start = end;
    }
    return ToUtf8(kept);
}

std::string TidyNickname(std::string_view nickname) {
    const std::string tidy = TrimEnd(GraphemePrefix(Trim(NicknameAsTyped(nickname)), NicknameLength));
    return ShowsNothing(tidy) ? std::string(DefaultNickname) : tidy;
}

}  // namespace afterhours
