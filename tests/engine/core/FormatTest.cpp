/*
 * Checks how values are turned into text by patterns in braces, from plain numbers to dates and
 * enums. Tables pair each pattern with its expected text, and a pattern that cannot be used must
 * come back unchanged along with a report.
 */
#include "support/EngineTest.h"

namespace afterhours {
namespace {

enum class Mood { Calm, Angry };

using FormatTest = EngineTest;

TEST_F(FormatTest, PrintsEachKindOfValue) {
    const DateTime moment{2024, 3, 7, 9, 5, 1, 42};
    // Numbers round as their short decimal form reads: 2.675f is stored slightly below 2.675 and
    // still gives 2.68. A negative number that rounds to zero loses its sign, and with three
    // sections it takes the one for zero. In the last row doubled braces stand for single ones,
    // and braces that come from an argument are not read as a pattern.
    const std::tuple<std::string_view, FormatArgument, std::string_view> cases[] = {
        {"{0}", 0.1f, "0.1"},
        {"{0}", 51.f, "51"},
        {"{0}", 1200, "1200"},
        {"{0}", INT64_MIN, "-9223372036854775808"},
        {"{0:G}", -0.005f, "-0.005"},
        {"{0}", 1.5e-7f, "1.5E-07"},
        {"{0}", std::nanf(""), "NaN"},
        {"{0:F0}", 2.5f, "3"},
        {"{0:F0}", -0.5f, "-1"},
        {"{0:F1}", -0.04f, "0.0"},
        {"{0:F1}", 99.95f, "100.0"},
        {"{0:F2}", 2.675f, "2.68"},
        {"{0:F2}", 0.0004f, "0.00"},
        {"{0:F3}", 7, "7.000"},
        {"{0:P0}", 0.535f, "54%"},
        {"{0:P2}", 0.f, "0.00%"},
        {"{0:D2}", -7, "-07"},
        {"{0:00}", 123, "123"},
        {"{0:00}", 4.5f, "05"},
        {"{0:0.##}", 3.f, "3"},
        {"{0:0.##}", 0.105f, "0.11"},
        {"{0:0.##}", -1.5f, "-1.5"},
        {"{0:0.000}", 0.5, "0.500"},
        {"{0:+#;-#;0}", 12, "+12"},
        {"{0:+#;-#;0}", -3, "-3"},
        {"{0:+#;-#;0}", -0.2f, "0"},
        {"{0:+0%;-0%;0%}", -0.255f, "-26%"},
        {"{0}", true, "True"},
        {"{0}", false, "False"},
        {"{0}", Mood::Angry, "Angry"},
        {"{0}", Vec2{1, -0.125f}, "(1.00, -0.13)"},
        {"{0:yyyy-MM-dd HH:mm:ss.fff}", moment, "2024-03-07 09:05:01.042"},
        {"{0:M月d日}", moment, "3月7日"},
        {"{{{0}}}：{0}", "{1}", "{{1}}：{1}"},
    };
    for (const auto& [pattern, argument, expected] : cases)
        EXPECT_EQ(FormatList(pattern, {argument}), expected) << pattern;
}

TEST_F(FormatTest, CountsRoundHalvesToEvenWhileShownNumbersRoundThemAway) {
    // 2.5f counts as 2 but is shown as 3, while 2.4999998f gives 2 both ways because it is not a
    // half.
    const std::tuple<float, int, std::string_view> cases[] = {
        {0.5f, 0, "1"}, {1.5f, 2, "2"}, {2.5f, 2, "3"}, {-2.5f, -2, "-3"}, {2.4999998f, 2, "2"}, {-0.4f, 0, "0"},
    };
    for (const auto& [value, count, shown] : cases) {
        EXPECT_EQ(RoundToInt(value), count) << value;
        EXPECT_EQ(Format("{0:F0}", value), shown) << value;
    }
    // Too large a number is held to the largest int, and NaN becomes 0.
    EXPECT_EQ(RoundToInt(3e9f), INT_MAX);
    EXPECT_EQ(RoundToInt(std::nanf("")), 0);
}

TEST_F(FormatTest, ABadPatternIsReportedAndShownAsItIs) {
    // With the single argument 1.5f, {1} points past the list and D2 fails because it wants a
    // whole number.
    for (const char* pattern : {"{1}", "{0", "0}", "{}", "{name}", "{-1}", "{0:Q}", "{0:D2}", "{0:F999999999}"}) {
        EXPECT_EQ(Format(pattern, 1.5f), pattern);
        EXPECT_THAT(TakeProblems(), testing::HasSubstr(pattern));
    }
}

}  // namespace
}  // namespace afterhours
