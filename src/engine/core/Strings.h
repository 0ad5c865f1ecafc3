#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// All strings are UTF-8. A malformed byte counts as one character, U+FFFD.
namespace afterhours {

// Removes the first character of a text that is not empty.
char32_t TakeCodePoint(std::string_view& text);
std::u32string CodePoints(std::string_view text);
std::string ToUtf8(char32_t codePoint);
std::string ToUtf8(std::u32string_view codePoints);

// The game measures text in UTF-16 units: a Chinese character is one, an emoji two, a flag four.
int Utf16Length(std::string_view text);
// The longest start of the text that has at most that many units. It never cuts a grapheme (see below): a flag or a
// family of emoji comes whole once all of its units fit.
std::string Utf16Prefix(std::string_view text, int units);

// A grapheme is a character as a player sees and counts it: a flag, a family of emoji joined by joiners, an emoji with
// its skin tone and a letter with its marks are one each.
int GraphemeCount(std::string_view text);
// The longest start of the text that has at most that many graphemes.
std::string GraphemePrefix(std::string_view text, int count);
// Where each grapheme of the text ends, in bytes, in order.
std::vector<std::size_t> GraphemeEndOffsets(std::string_view text);
// The length of the longest start of the text that has at most that many bytes and ends where a grapheme does. Only
// those bytes and the character after them are looked at, so a cut costs no more than what it keeps.
std::size_t GraphemeCut(std::string_view text, std::size_t bytes);

// These know the Unicode spaces, such as U+3000.
bool IsSpace(char32_t codePoint);
bool IsBlank(std::string_view text);
// Whether the text holds nothing that can be seen: only spaces, joiners, selectors, marks of direction and other codes
// that show nothing on their own, and marks with no letter to be set on.
bool ShowsNothing(std::string_view text);
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);

enum class EmptyParts { Keep, Skip };

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty = EmptyParts::Keep);

template <class Texts = std::vector<std::string>>
std::string Join(const Texts& parts, std::string_view separator) {
    std::string joined;
    std::string_view gap;
    for (const auto& part : parts) {
        joined.append(gap).append(part);
        gap = separator;
    }
    return joined;
}

// The text without its controls and its breaks of line and paragraph, as a field of one line holds it.
std::string OneLine(std::string_view text);

// Every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);

// Only the letters A to Z have a case here.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool ContainsIgnoringCase(std::string_view text, std::string_view part);

// The whole text must be the value, but for spaces around it. A number may have a sign and must be finite and in range.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace afterhours
