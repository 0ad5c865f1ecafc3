#include "engine/text/Breaks.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>

#include <cstdint>
#include <memory>
#include <string>

namespace afterhours {
namespace {

constexpr char32_t NotACharacter = 0xFFFD;     // What is shown for it.
constexpr char16_t FullwidthOpening = 0xFF08;  // （
constexpr char16_t FullwidthClosing = 0xFF09;  // ）

struct Closer {
    void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};

using Iterator = std::unique_ptr<UBreakIterator, Closer>;

// ICU reads its rules once; opening an iterator on them takes a few microseconds, and a text is broken only when it
// changes.
Iterator Open(UBreakIteratorType type, const std::u16string& units) {
    UErrorCode status = U_ZERO_ERROR;
    Iterator iterator(ubrk_open(type, "zh", units.data(), static_cast<std::int32_t>(units.size()), &status));
    if (U_FAILURE(status)) iterator.reset();
    return iterator;
}

char32_t Valid(char32_t code) {
    return (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF ? NotACharacter : code;
}

// Unicode leaves the curly quotation marks ambiguous, and so forbids a break on either side of them; in Chinese they
// open and close as brackets do.
char32_t AsInChinese(char32_t code) {
    if (code == U'“' || code == U'‘') return FullwidthOpening;
    if (code == U'”' || code == U'’') return FullwidthClosing;
    return code;
}

// Without ICU's rules every code is a place to cut: that breaks lines and graphemes too often, but never fails.
std::vector<bool> Ends(UBreakIteratorType type, std::span<const char32_t> codes) {
    std::vector<bool> ends(codes.size(), false);
    if (codes.empty()) return ends;
    std::u16string units;
    std::vector<std::size_t> codeOfUnit;
    for (std::size_t at = 0; at < codes.size(); ++at) {
        char32_t code = Valid(codes[at]);
        if (type == UBRK_LINE) code = AsInChinese(code);
        if (code > 0xFFFF) {
            units += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
            codeOfUnit.push_back(at);
        } else {
            units += static_cast<char16_t>(code);
        }
        codeOfUnit.push_back(at);
    }
    const Iterator iterator = Open(type, units);
    if (!iterator) {
        ends.assign(codes.size(), true);
        return ends;
    }
    ubrk_first(iterator.get());
    for (std::int32_t end = ubrk_next(iterator.get()); end != UBRK_DONE; end = ubrk_next(iterator.get())) {
        if (end > 0) ends[codeOfUnit[end - 1]] = true;
    }
    ends.back() = true;
    return ends;
}

}  // namespace

std::vector<bool> GraphemeEnds(std::span<const char32_t> codes) {
    return Ends(UBRK_CHARACTER, codes);
}

std::vector<bool> LineBreaks(std::span<const char32_t> codes) {
    std::vector<bool> breaks = Ends(UBRK_LINE, codes);
    const std::vector<bool> graphemes = GraphemeEnds(codes);
    for (std::size_t at = 0; at < codes.size(); ++at) breaks[at] = breaks[at] && graphemes[at];
    return breaks;
}

bool IsPunctuation(char32_t code) {
    return u_ispunct(static_cast<UChar32>(Valid(code)));
}

bool IsStackingMark(char32_t code) {
    return u_getCombiningClass(static_cast<UChar32>(Valid(code))) != 0;
}

// A format code that prefixes a number, such as U+0600, is drawn as a sign of its own, and a mark that is set beside
// its letter, as a vowel sign of Devanagari is, takes room of its own.
bool ShowsNothingAlone(char32_t code) {
    const auto each = static_cast<UChar32>(Valid(code));
    if (u_hasBinaryProperty(each, UCHAR_PREPENDED_CONCATENATION_MARK)) return false;
    constexpr std::uint32_t Invisible = U_GC_CC_MASK | U_GC_CF_MASK | U_GC_MN_MASK | U_GC_ME_MASK | U_GC_Z_MASK;
    return (U_GET_GC_MASK(each) & Invisible) != 0 || u_isUWhiteSpace(each) ||
           u_hasBinaryProperty(each, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

}  // namespace afterhours
