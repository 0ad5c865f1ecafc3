/*
 * Checks that dates survive formatting, parsing and conversion to Unix time, and that impossible
 * ones are refused.
 */
#include "engine/platform/Calendar.h"

#include "support/EngineTest.h"

namespace afterhours {
namespace {

using CalendarTest = EngineTest;

TEST_F(CalendarTest, ReadsBackWhatTheGameWritesAndNothingImpossible) {
    const DateTime leapDay{2024, 2, 29, 23, 59, 7};
    Calendar::SetNow(leapDay);
    EXPECT_EQ(Calendar::Parse(Format("{0:yyyy-MM-dd HH:mm:ss}", Calendar::Now())), leapDay);
    EXPECT_EQ(Calendar::FromUnixSeconds(Calendar::ToUnixSeconds(leapDay)), leapDay);
    EXPECT_EQ(Calendar::Weekday(leapDay), 4);
    // Counts dates, not spans of 24 hours, so the late hour of leapDay does not bring it down to
    // 0.
    EXPECT_EQ(Calendar::DaysBetween(leapDay, {2024, 3, 1}), 1);
    for (const char* text : {"", "昨天", "2023-02-29", "2024-13-01", "2024-01-01 24:00:00", "2024-01-01 10:00:00 x"}) {
        EXPECT_FALSE(Calendar::Parse(text)) << text;
    }
}

}  // namespace
}  // namespace afterhours
