/*
 * Converts between calendar dates, text and Unix seconds, with local time as the device's zone has
 * it. Now reads the system clock unless SetNow has stored a moment, which it then returns
 * unchanged. Parse, Weekday and DaysBetween share DateOf, which drops the time of day.
 */
#include "engine/platform/Calendar.h"

#include <chrono>
#include <ctime>

#include "engine/core/Regex.h"
#include "engine/core/Service.h"
#include "engine/core/Strings.h"

namespace afterhours {
namespace {

namespace chrono = std::chrono;

struct StoppedClock {
    std::optional<DateTime> moment;
};

chrono::year_month_day DateOf(const DateTime& moment) {
    return chrono::year(moment.year) / moment.month / moment.day;
}

}  // namespace

DateTime Calendar::Now() {
    if (const auto& stopped = Service<StoppedClock>().moment) return *stopped;
    // Whole milliseconds are split in two: 1700000000123 gives second 1700000000 and millisecond
    // 123.
    const auto milliseconds = chrono::floor<chrono::milliseconds>(chrono::system_clock::now().time_since_epoch());
    DateTime now = FromUnixSeconds(milliseconds.count() / 1000);
    now.millisecond = static_cast<int>(milliseconds.count() % 1000);
    return now;
}

void Calendar::SetNow(std::optional<DateTime> moment) {
    Service<StoppedClock>().moment = moment;
}

std::optional<DateTime> Calendar::Parse(std::string_view text) {
    static const Regex Shape(R"(^([0-9]{4})[-/]([0-9]{1,2})[-/]([0-9]{1,2}))"
                             R"((?:[ T]([01]?[0-9]|2[0-3]):([0-5][0-9])(?::([0-5][0-9]))?)?$)");
    const Match match = Shape.Find(Trim(text));
    if (!match) return std::nullopt;
    // Groups that the text leaves out count as 0, so a date alone means its midnight.
    const auto part = [&](int group) { return ParseInt(match[group]).value_or(0); };
    const DateTime moment{part(1), part(2), part(3), part(4), part(5), part(6)};
    // The pattern limits hours, minutes and seconds but not the day: 2023-02-29 fits it and is
    // turned down here.
    return DateOf(moment).ok() ? std::optional(moment) : std::nullopt;
}

std::int64_t Calendar::ToUnixSeconds(const DateTime& moment) {
    // Months count from 0 and years from 1900 in a tm; -1 lets mktime work out whether summer time
    // applies.
    std::tm local{.tm_sec = moment.second,
                  .tm_min = moment.minute,
                  .tm_hour = moment.hour,
                  .tm_mday = moment.day,
                  .tm_mon = moment.month - 1,
                  .tm_year = moment.year - 1900,
                  .tm_isdst = -1};
    return std::mktime(&local);
}

DateTime Calendar::FromUnixSeconds(std::int64_t seconds) {
    constexpr std::int64_t EndOfYear9999 = 253402300799;
    // Keeps the year within what tm_year can hold, as localtime_r fails beyond that.
    const std::time_t time = Clamp(seconds, -EndOfYear9999, EndOfYear9999);
    std::tm local{};
    localtime_r(&time, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

int Calendar::Weekday(const DateTime& moment) {
    return static_cast<int>(chrono::weekday(DateOf(moment)).c_encoding());
}

int Calendar::DaysBetween(const DateTime& from, const DateTime& to) {
    // From 28 February 2024 23:59 to 1 March 00:00 is 2, and the other way round is -2.
    return static_cast<int>((chrono::sys_days(DateOf(to)) - chrono::sys_days(DateOf(from))).count());
}

}  // namespace afterhours
