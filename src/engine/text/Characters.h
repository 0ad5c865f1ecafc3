#pragma once

namespace afterhours {

inline constexpr char32_t PicturePlaceholder = 0xFFFC;
inline constexpr char32_t EmojiSelector = 0xFE0F;
inline constexpr char32_t ZeroWidthJoiner = 0x200D;

constexpr bool IsControl(char32_t code) {
    return code < ' ' || code == 0x7F || code == 0x200B || code == 0x2028 || code == 0x2029 || code == 0xFEFF;
}

// It changes the look of the character before it, and so belongs to that one's font.
constexpr bool IsJoiner(char32_t code) {
    return code == ZeroWidthJoiner || (code >= 0xFE00 && code <= EmojiSelector);
}

// A Chinese character or a mark of Chinese punctuation: a text that holds one is set as Chinese.
constexpr bool IsChinese(char32_t code) {
    return (code >= 0x3000 && code <= 0x303F) || (code >= 0x3400 && code <= 0x4DBF) ||
           (code >= 0x4E00 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF01 && code <= 0xFF60) || (code >= 0x20000 && code <= 0x3FFFF);
}

constexpr bool IsOpeningQuote(char32_t code) {
    return code == U'“' || code == U'‘';
}

constexpr bool IsClosingQuote(char32_t code) {
    return code == U'”' || code == U'’';
}

// It may hang over the end of a line.
constexpr bool IsSpace(char32_t code) {
    return code == ' ' || code == 0x3000 || IsControl(code);
}

}  // namespace afterhours
