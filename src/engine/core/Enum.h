#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

// The member names of any `enum class` with values from -1 to 64, taken from the compiler so that nobody lists them
// twice.
namespace afterhours {
namespace detail {

inline constexpr int LowestEnumValue = -1;
inline constexpr int HighestEnumValue = 64;

template <auto Value>
constexpr std::string_view MemberName() {
    // "... [with auto Value = Mode::Fast; ...]" for a member, "... = (Mode)7; ...]" for any other value.
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text[0] == '-' || (text[0] >= '0' && text[0] <= '9') ? std::string_view() : text;
}

template <class E, int... Index>
constexpr auto MemberNames(std::integer_sequence<int, Index...>) {
    return std::array{MemberName<static_cast<E>(Index + LowestEnumValue)>()...};
}

template <class E>
inline constexpr auto EnumNames =
    MemberNames<E>(std::make_integer_sequence<int, HighestEnumValue - LowestEnumValue + 1>());

}  // namespace detail

template <class E>
concept Enumeration = std::is_enum_v<E>;

// Empty for a value that is no member.
template <Enumeration E>
constexpr std::string_view EnumName(E value) {
    const int number = static_cast<int>(value);
    if (number < detail::LowestEnumValue || number > detail::HighestEnumValue) return {};
    return detail::EnumNames<E>[number - detail::LowestEnumValue];
}

template <Enumeration E>
constexpr bool IsDefined(E value) {
    return !EnumName(value).empty();
}

// For numbers that come from outside: the member of that value, else the fallback.
template <Enumeration E>
constexpr E EnumFromInt(int number, E fallback = {}) {
    return IsDefined(static_cast<E>(number)) ? static_cast<E>(number) : fallback;
}

template <Enumeration E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (int number = detail::LowestEnumValue; number <= detail::HighestEnumValue && !name.empty(); ++number) {
        if (EnumName(static_cast<E>(number)) == name) return static_cast<E>(number);
    }
    return std::nullopt;
}

}  // namespace afterhours
