#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace afterhours {

// Where a text may be cut, by Unicode's current rules. Any sequence of codes is safe here, surrogates and codes beyond
// Unicode too: they count as U+FFFD.

// Whether a grapheme, a character as a player sees it, ends after each code: a flag, a family joined by joiners, an
// emoji with its skin tone and a letter with its marks are one grapheme each. The last code always ends one.
std::vector<bool> GraphemeEnds(std::span<const char32_t> codes);

// Whether a line may end after each code, as Chinese is set: no line starts with a closing mark such as ，。！？）” and
// none ends with an opening one such as （“. A line may always end after the last code; it always ends after U+000A.
std::vector<bool> LineBreaks(std::span<const char32_t> codes);

// Whether the code is a mark of punctuation, in Chinese or any other script.
bool IsPunctuation(char32_t code);

// Whether the code is a mark that is set above, below or through the character before it, over any such marks already
// there: one with a combining class. An emoji's selector, a keycap's frame and a vowel sign that stands beside its
// letter are not.
bool IsStackingMark(char32_t code);

// Whether the code shows nothing on its own: a space, a control, a format or default-ignorable code (a joiner, a
// selector, a mark of direction, a tag) or a mark with no letter before it to be set on.
bool ShowsNothingAlone(char32_t code);

}  // namespace afterhours
