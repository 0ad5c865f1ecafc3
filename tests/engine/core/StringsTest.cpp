#include "engine/core/Strings.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/core/Regex.h"
#include "support/HardTexts.h"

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

TEST(StringsTest, GraphemesAreCharactersAsAPlayerSeesThem) {
    const std::pair<std::string_view, std::vector<std::string_view>> cases[] = {
        {"小明🇨🇳🇯🇵", {"小", "明", "🇨🇳", "🇯🇵"}},
        {"a🇨b", {"a", "🇨", "b"}},
        {"👨‍👩‍👧‍👦家", {"👨‍👩‍👧‍👦", "家"}},
        {"👩🏽‍🚀👍🏻", {"👩🏽‍🚀", "👍🏻"}},
        {"🏴󠁧󠁢󠁳󠁣󠁴󠁿1️⃣", {"🏴󠁧󠁢󠁳󠁣󠁴󠁿", "1️⃣"}},
        {"e\u0301\u0302x", {"e\u0301\u0302", "x"}},
        {"\r\n\u200Da", {"\r\n", "\u200D", "a"}},
        {"\xED\xA0\x80", {"\xED", "\xA0", "\x80"}},
    };
    for (const auto& [text, graphemes] : cases) {
        std::vector<std::string_view> found;
        std::size_t begin = 0;
        for (const std::size_t end : GraphemeEndOffsets(text)) {
            found.push_back(text.substr(begin, end - begin));
            begin = end;
        }
        EXPECT_EQ(found, graphemes) << text;
        EXPECT_EQ(GraphemeCount(text), static_cast<int>(graphemes.size())) << text;
        EXPECT_EQ(GraphemePrefix(text, 2), std::string(graphemes[0]) + std::string(graphemes[1])) << text;
    }
}

// A text held to a length in bytes keeps its whole graphemes within them, as the whole text's graphemes fall, though
// only the bytes that it keeps and the character after them are read.
TEST(StringsTest, ACutInBytesEndsWhereAGraphemeOfTheWholeTextDoes) {
    for (const std::string& text : HardTexts) {
        const std::vector<std::size_t> ends = GraphemeEndOffsets(text);
        for (std::size_t bytes = 0; bytes <= text.size() + 1; ++bytes) {
            const auto last = std::ranges::upper_bound(ends, bytes);
            EXPECT_EQ(GraphemeCut(text, bytes), last == ends.begin() ? 0 : *std::prev(last)) << text << " " << bytes;
        }
    }
}

// A typewriter shows a flag, a family or a letter with its marks once all of its units are due, never a part of it.
TEST(StringsTest, Utf16PrefixesAreWholeGraphemes) {
    std::vector<std::string> prefixes;
    for (int units = 0; units <= 7; ++units) prefixes.push_back(Utf16Prefix("a🇨🇳e\u0301", units));
    EXPECT_THAT(prefixes, ElementsAre("", "a", "a", "a", "a", "a🇨🇳", "a🇨🇳", "a🇨🇳e\u0301"));
    for (const std::string& text : HardTexts) {
        std::string before;
        for (int units = 0, length = Utf16Length(text); units <= length; ++units) {
            const std::string prefix = Utf16Prefix(text, units);
            EXPECT_TRUE(prefix.starts_with(before) && text.starts_with(prefix)) << text << " " << units;
            EXPECT_EQ(GraphemePrefix(text, GraphemeCount(prefix)), prefix) << text << " " << units;
            before = prefix;
        }
        EXPECT_EQ(before, text);
        // A start of so many graphemes, read from a start of the text, is what the whole text's graphemes give.
        const std::vector<std::size_t> ends = GraphemeEndOffsets(text);
        for (std::size_t count = 1; count <= ends.size() + 1; ++count) {
            EXPECT_EQ(GraphemePrefix(text, static_cast<int>(count)),
                      text.substr(0, ends[std::min(count, ends.size()) - 1]))
                << text << " " << count;
        }
    }
}

TEST(StringsTest, TrimmingKnowsUnicodeSpaces) {
    EXPECT_EQ(Trim("\u3000 楚 侯\t\u00A0\n"), "楚 侯");
    EXPECT_TRUE(IsBlank("\u3000 \r\n"));
    // Its last byte is that of a no-break space.
    EXPECT_EQ(Trim("加"), "加");
}

// A name of joiners shows as nothing at all, as one of spaces does; what draws a sign, even a box for a code that no
// font has, is something.
TEST(StringsTest, WhatShowsNothingIsKnownByItsUnicodeProperties) {
    const std::pair<std::string_view, bool> cases[] = {
        {"", true},
        {"\u3000 \t", true},
        {"\u200D\u200D\u200D\u200D\u200D", true},    // joiners
        {"\u200B\u2060\uFEFF\u00AD\u034F", true},    // a space of no width, word joiners, a soft hyphen
        {"\uFE0F\U000E0100\u180E", true},            // selectors, a Mongolian separator
        {"\u200E\u200F\u202E\u2066\u061C", true},    // marks and overrides of direction
        {"\U000E0067\U000E007F\u3164\uFFA0", true},  // tags without their flag, Hangul fillers
        {"\u0301\u20DD", true},                      // marks with no letter to be set on
        {"\u0085\u2028\u007F", true},                // controls and a break of line
        {"a", false},
        {"\u200D楚\u200D", false},
        {"e\u0301", false},
        {"\u0600", false},  // a sign set before a number
        {"\u0903", false},  // a mark that stands beside its letter
        {"\uFFFD", false},
        {"\uE000", false},  // a private code, drawn as a box
        {"\U0001F600", false},
    };
    for (const auto& [text, showsNothing] : cases) EXPECT_EQ(ShowsNothing(text), showsNothing) << text;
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
