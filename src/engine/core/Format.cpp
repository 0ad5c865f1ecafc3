#include "engine/core/Format.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Strings.h"
#include "engine/core/TryFormat.h"

namespace afterhours {
namespace {

using Text = std::optional<std::string>;

std::optional<int> DatePart(const DateTime& moment, char letter) {
    switch (letter) {
        case 'y': return moment.year;
        case 'M': return moment.month;
        case 'd': return moment.day;
        case 'H': return moment.hour;
        case 'm': return moment.minute;
        case 's': return moment.second;
        case 'f': return moment.millisecond;
        default: return std::nullopt;
    }
}

std::string FormatDate(const DateTime& moment, std::string_view format) {
    std::string text;
    while (!format.empty()) {
        const size_t run = std::min(format.find_first_not_of(format[0]), format.size());
        const std::optional<int> part = DatePart(moment, format[0]);
        text += part ? *FormatNumber(std::int64_t{*part}, std::string(run, '0')) : std::string(format.substr(0, run));
        format.remove_prefix(run);
    }
    return text;
}

struct Printer {
    std::string_view format;

    Text operator()(bool flag) const { return flag ? "True" : "False"; }
    Text operator()(std::string_view text) const { return std::string(text); }
    Text operator()(DateTime moment) const {
        return FormatDate(moment, format.empty() ? "yyyy-MM-dd HH:mm:ss" : format);
    }
    Text operator()(Vec2 vector) const {
        const Printer each{format.empty() ? "F2" : format};
        const Text x = each(vector.x), y = each(vector.y);
        return x && y ? Text("(" + *x + ", " + *y + ")") : std::nullopt;
    }
    Text operator()(auto number) const { return FormatNumber(number, format); }
};

// What stands between the braces: "0" or "1:F2".
Text FillHole(std::string_view hole, std::initializer_list<FormatArgument> arguments) {
    const size_t colon = hole.find(':');
    const int index = ParseInt(hole.substr(0, colon)).value_or(-1);
    if (index < 0 || index >= std::ssize(arguments)) return std::nullopt;
    return std::visit(Printer{colon == hole.npos ? "" : hole.substr(colon + 1)}, arguments.begin()[index].value);
}

}  // namespace

Text TryFormat(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    for (size_t brace; (brace = pattern.find_first_of("{}")) != pattern.npos;) {
        text += pattern.substr(0, brace);
        pattern.remove_prefix(brace);
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            text += pattern[0];
            pattern.remove_prefix(2);
            continue;
        }
        const size_t close = pattern.find('}');
        const Text filled =
            close == 0 || close == pattern.npos ? Text() : FillHole(pattern.substr(1, close - 1), arguments);
        if (!filled) return std::nullopt;
        text += *filled;
        pattern.remove_prefix(close + 1);
    }
    return text.append(pattern);
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    if (Text text = TryFormat(pattern, arguments)) return std::move(*text);
    Log::Error("The format \"{0}\" is malformed or does not suit its {1} argument(s)", pattern, arguments.size());
    return std::string(pattern);
}

}  // namespace afterhours
