/*
 * Holds a colour as four floats, with arithmetic that works on each channel alone, alpha included.
 * Nothing here clamps, so sums and differences can leave the range from 0 to 1.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace afterhours {

// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Only declared here, because Color is incomplete inside its own body; the definitions follow
    // the struct.
    static const Color White, Black, Clear, Gray, Red, Green, Blue, Yellow, Cyan;

    // "#RRGGBB", "#RRGGBBAA" or a common English name.
    static std::optional<Color> Parse(std::string_view text);

    // Replaces the alpha and does not scale it; a caller that wants half the alpha multiplies
    // first.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // "RRGGBB" and "RRGGBBAA", as colour tags take them after a "#".
    std::string HexRgb() const;
    std::string HexRgba() const;

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Alpha is scaled too: Red * 0.5 is {0.5, 0, 0, 0.5}.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::Red{1, 0, 0, 1};
inline constexpr Color Color::Green{0, 1, 0, 1};
inline constexpr Color Color::Blue{0, 0, 1, 1};
inline constexpr Color Color::Yellow{1, 0.92f, 0.016f, 1};
inline constexpr Color Color::Cyan{0, 1, 1, 1};

}  // namespace afterhours
