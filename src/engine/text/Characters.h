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

// It may hang over the end of a line.
constexpr bool IsSpace(char32_t code) {
    return code == ' ' || code == 0x3000 || IsControl(code);
}

}  // namespace afterhours
