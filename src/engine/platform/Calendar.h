#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Format.h"

// The wall clock, in the device's time zone. Game rules run on Time instead.
namespace afterhours::Calendar {

DateTime Now();
// Stops the clock at a moment, for tests; nothing lets it run again.
void SetNow(std::optional<DateTime> moment);

// "yyyy-MM-dd HH:mm:ss" or only the date; nothing for any other text or for a day that does not exist.
std::optional<DateTime> Parse(std::string_view text);

// Seconds since 1970 began in UTC.
std::int64_t ToUnixSeconds(const DateTime& moment);
DateTime FromUnixSeconds(std::int64_t seconds);

// 0 is Sunday.
int Weekday(const DateTime& moment);
// Counts midnights: from any time of yesterday to any time of today is 1.
int DaysBetween(const DateTime& from, const DateTime& to);

}  // namespace afterhours::Calendar
