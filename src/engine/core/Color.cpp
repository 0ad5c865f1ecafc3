/*
 * Converts colours from text and to hexadecimal digits. Parse tries the table of names first and
 * then the "#" forms, and matches names by exact case.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <cstdint>
#include <utility>

#include "engine/core/Math.h"

namespace afterhours {
namespace {

constexpr std::pair<std::string_view, Color> NamedColors[] = {
    {"white", Color::White},
    {"black", Color::Black},
    {"clear", Color::Clear},
    {"gray", Color::Gray},
    {"grey", Color::Gray},
    {"red", Color::Red},
    {"green", Color::Green},
    {"blue", Color::Blue},
    {"yellow", Color::Yellow},
    {"cyan", Color::Cyan},
    {"magenta", {1, 0, 1, 1}},
    {"orange", {1, 0.5f, 0, 1}},
    {"purple", {0.63f, 0.13f, 0.94f, 1}},
};

// Clamping first keeps the result at two digits: 0.2 gives 51 and so "33", and 1.5 gives "FF".
std::string HexByte(float channel) {
    constexpr std::string_view Digits = "0123456789ABCDEF";
    const int byte = RoundToInt(Clamp01(channel) * 255);
    return {Digits[byte / 16], Digits[byte % 16]};
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, color] : NamedColors) {
        if (name == text) return color;
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is no hexadecimal digit, so anything but the
    // end means a bad text. Eight digits at most cannot overflow 32 bits.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits move up to make room for an opaque alpha: "#FF8000" becomes FF8000FF, and its
    // green is 128 / 255.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::HexRgb() const {
    return HexByte(r) + HexByte(g) + HexByte(b);
}

std::string Color::HexRgba() const {
    return HexRgb() + HexByte(a);
}

}  // namespace afterhours
