#include "engine/core/Strings.h"

#include <gmock/gmock.h>

#include "engine/core/Regex.h"

namespace afterhours {
namespace {

using testing::ElementsAre;

TEST(StringsTest, PrefixesCountUtf16UnitsAndNeverCutACharacter) {
    const std::string text = "a钱💰!";
    EXPECT_EQ(Utf16Length(text), 5);
    std::vector<std::string> prefixes;
    for (int units = -1; units <= 6; ++units) prefixes.push_back(Utf16Prefix(text, units));
    EXPECT_THAT(prefixes, ElementsAre("", "", "a", "a钱", "a钱", "a钱💰", text, text));
    EXPECT_EQ(ToUtf8(CodePoints("a\xE9\x92")), "a\uFFFD\uFFFD");
}

TEST(StringsTest, TrimmingKnowsUnicodeSpaces) {
    EXPECT_EQ(Trim("\u3000 楚 侯\t\u00A0\n"), "楚 侯");
    EXPECT_TRUE(IsBlank("\u3000 \r\n"));
    // Its last byte is that of a no-break space.
    EXPECT_EQ(Trim("加"), "加");
}

TEST(StringsTest, SplitsAndReplaces) {
    EXPECT_THAT(Split("，甲，，乙", "，"), ElementsAre("", "甲", "", "乙"));
    EXPECT_THAT(Split("，甲，，乙，", "，", EmptyParts::Skip), ElementsAre("甲", "乙"));
    EXPECT_EQ(Replace("aXa", "a", "aa"), "aaXaa");
    EXPECT_EQ(Replace("ab", "", "-"), "ab");
}

TEST(StringsTest, NumbersAreParsedStrictly) {
    EXPECT_EQ(ParseInt(" +3 "), 3);
    EXPECT_EQ(ParseInt("-2147483648"), INT_MIN);
    EXPECT_EQ(ParseFloat("-.5"), -0.5f);
    for (const char* text : {"", "+", "+-3", "2.5", "3元", "2147483648", "1 2"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"nan", "inf", "1e99", "1,5"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(RegexTest, MatchesCharactersAndGivesGroups) {
    const Regex command(R"(^(?<name>\w{2})\s+(加)?(?<count>\d+)$)");
    const Match match = command.Find("楚侯\u300012");
    ASSERT_TRUE(match);
    EXPECT_THAT((std::vector{match["name"], match[2], match[3], match["other"]}), ElementsAre("楚侯", "", "12", ""));
    EXPECT_FALSE(command.IsMatch("楚 12"));
    EXPECT_FALSE(command.IsMatch("\xFF\xFE 12"));
    EXPECT_THROW(Regex("(unclosed"), std::invalid_argument);
}

}  // namespace
}  // namespace afterhours
