#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace afterhours {

// A moment of the local calendar.
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    auto operator<=>(const DateTime&) const = default;
};

// One argument of Format. It only views a text, so it must not outlive the call.
struct FormatArgument {
    FormatArgument(bool flag) : value(flag) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    FormatArgument(const char* text) : value(std::string_view(text)) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(Vec2 vector) : value(vector) {}
    FormatArgument(DateTime moment) : value(moment) {}
    FormatArgument(Enumeration auto member) : value(static_cast<std::int64_t>(member)) {
        if (IsDefined(member)) value = EnumName(member);
    }
    // A pointer would silently print as True.
    FormatArgument(const void*) = delete;

    std::variant<bool, std::int64_t, float, double, std::string_view, Vec2, DateTime> value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

// Fills in "{0}" and "{1:F2}". Number formats are F0 to F3, P0, P2, G, D2, and patterns such as "00", "0.##" and
// "+0;-0;0"; halves round away from zero. Dates take "yyyy-MM-dd HH:mm:ss.fff" and its parts. "{{" is a brace.
// A bad pattern is logged as an error and returned as it is.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

}  // namespace afterhours
