#include "engine/core/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Strings.h"

namespace afterhours {
namespace {

// A number as the shortest run of decimal digits that reads back as it. Rounding these instead of the binary value
// shows 2.675 as 2.68, as a reader expects.
struct Decimal {
    bool negative = false;
    std::string digits;  // No zero at either end, so none at all for zero.
    int point = 0;       // How many digits stand before the decimal point.

    char At(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }
    int Decimals() const { return std::max(0, static_cast<int>(digits.size()) - point); }
    std::string Sign() const { return negative ? "-" : ""; }

    void Normalize() {
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.empty()) *this = {};
    }

    Decimal Percent() const { return {negative, digits, digits.empty() ? 0 : point + 2}; }

    Decimal Rounded(int decimals) const {
        const int kept = point + decimals;
        Decimal result{negative, digits.substr(0, std::max(kept, 0)), point};
        if (At(kept) >= '5') result.RaiseLastDigit();
        result.Normalize();
        return result;
    }

    void RaiseLastDigit() {
        digits.erase(digits.find_last_not_of('9') + 1);
        if (digits.empty()) {
            digits = "0";
            ++point;
        }
        ++digits.back();
    }

    // Without the sign.
    std::string Print(int leastWhole, int leastDecimals) const {
        std::string text;
        for (int index = std::min(0, point - leastWhole); index < point; ++index) text += At(index);
        const int decimals = std::max(leastDecimals, Decimals());
        if (decimals > 0) text += '.';
        for (int index = 0; index < decimals; ++index) text += At(point + index);
        return text;
    }
};

Decimal DecimalOf(std::int64_t number) {
    Decimal result{number < 0, std::to_string(number).substr(number < 0)};
    result.point = static_cast<int>(result.digits.size());
    result.Normalize();
    return result;
}

Decimal DecimalOf(std::floating_point auto number) {
    char buffer[32];
    char* end = std::to_chars(buffer, std::end(buffer), std::abs(number), std::chars_format::scientific).ptr;
    char* exponent = std::find(buffer, end, 'e');
    Decimal result{number < 0, std::string(buffer, exponent), std::stoi(std::string(exponent + 1, end)) + 1};
    std::erase(result.digits, '.');
    result.Normalize();
    return result;
}

std::string Shortest(const Decimal& number) {
    const int exponent = number.point - 1;
    if (exponent > -5 && exponent < 19) return number.Sign() + number.Print(1, 0);
    const Decimal mantissa{false, number.digits, 1};
    return number.Sign() + mantissa.Print(1, 0) + (exponent < 0 ? "E-" : "E+") +
           DecimalOf(std::int64_t{exponent}).Print(2, 0);
}

std::string Fixed(const Decimal& number, int decimals) {
    const Decimal rounded = number.Rounded(decimals);
    return rounded.Sign() + rounded.Print(1, decimals);
}

// One section of a pattern, such as "+0.0#%": digit places with plain text around them.
class Section {
public:
    explicit Section(std::string_view text) : percent(Contains(text, "%")) {
        const size_t first = std::min(text.find_first_of("0#."), text.size());
        const size_t end = std::min(text.find_first_not_of("0#.", first), text.size());
        const std::string_view places = text.substr(first, end - first);
        prefix = text.substr(0, first);
        suffix = text.substr(end);
        whole = places.substr(0, places.find('.'));
        fraction = places.substr(std::min(whole.size() + 1, places.size()));
    }

    Decimal Round(const Decimal& number) const {
        return (percent ? number.Percent() : number).Rounded(static_cast<int>(fraction.size()));
    }

    std::string Print(const Decimal& number) const {
        if (whole.empty() && fraction.empty()) return prefix;
        const auto zeros = [](std::string_view places) { return static_cast<int>(std::ranges::count(places, '0')); };
        return prefix + Round(number).Print(zeros(whole), zeros(fraction)) + suffix;
    }

private:
    bool percent;
    std::string prefix, whole, fraction, suffix;
};

// "positive;negative;zero", of which the last two are optional.
std::optional<std::string> Pattern(const Decimal& number, std::string_view pattern) {
    const std::vector<std::string> sections = Split(pattern, ";");
    if (sections.size() > 3 || pattern.find_first_of("0#") == pattern.npos) return std::nullopt;
    const bool hasOwnSign = number.negative && sections.size() > 1;
    const Section section(sections[hasOwnSign ? 1 : 0]);
    if (section.Round(number).digits.empty()) return Section(sections[sections.size() == 3 ? 2 : 0]).Print({});
    return (hasOwnSign ? "" : number.Sign()) + section.Print(number);
}

std::optional<std::string> FormatDecimal(const Decimal& number, std::string_view format, bool isInteger) {
    if (format.empty() || format == "G") return Shortest(number);
    const auto isDigit = [](char each) { return each >= '0' && each <= '9'; };
    const std::string letter = ToUpper(format.substr(0, 1));
    const bool isStandard = letter >= "A" && letter <= "Z" && std::ranges::all_of(format.substr(1), isDigit);
    if (!isStandard) return Pattern(number, format);
    if (format.size() > 3) return std::nullopt;

    const std::optional<int> precision = ParseInt(format.substr(1));
    if (letter == "F") return Fixed(number, precision.value_or(2));
    if (letter == "P") return Fixed(number.Percent(), precision.value_or(2)) + "%";
    if (letter == "D" && isInteger) return number.Sign() + number.Print(std::max(1, precision.value_or(1)), 0);
    return std::nullopt;
}

std::optional<std::string> FormatReal(std::floating_point auto number, std::string_view format) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    return FormatDecimal(DecimalOf(number), format, false);
}

}  // namespace

std::optional<std::string> FormatNumber(std::int64_t number, std::string_view format) {
    return FormatDecimal(DecimalOf(number), format, true);
}

std::optional<std::string> FormatNumber(float number, std::string_view format) {
    return FormatReal(number, format);
}

std::optional<std::string> FormatNumber(double number, std::string_view format) {
    return FormatReal(number, format);
}

}  // namespace afterhours
