#include "engine/core/Json.h"

#include <gmock/gmock.h>

#include <cmath>

namespace afterhours {
namespace {

enum class Temper { Calm, Cross = 4 };

struct Inner {
    void Describe(Fields& fields) { fields("state", state); }
    std::string state;
};

struct Record {
    void Describe(Fields& fields) {
        fields("name", name)("count", count)("ratio", ratio)("mood", mood)("list", list)("inner", inner);
    }
    std::string name = "我";
    int count = 6;
    float ratio = 0.1f;
    Temper mood = Temper::Cross;
    std::vector<int> list;
    std::optional<Inner> inner;
};

TEST(JsonTest, WritesEveryFieldInOrder) {
    EXPECT_EQ(Json::Compact(Record{}),
              R"({"name":"我","count":6,"ratio":0.1,"mood":4,"list":[],"inner":{"state":""}})");
    EXPECT_EQ(Json::Pretty(Inner{"a\"\n"}), "{\n    \"state\": \"a\\\"\\n\"\n}");
}

// JSON has no infinity and no NaN: such a number is written as 0 so that the file stays readable.
TEST(JsonTest, WritesFloatsInTheirShortestSinglePrecisionForm) {
    const std::pair<float, std::string_view> cases[] = {
        {1.f / 3, "0.33333334"}, {2, "2.0"},   {-0.f, "-0.0"},    {1e10f, "1e+10"},
        {1.5e-7f, "1.5e-07"},    {NAN, "0.0"}, {INFINITY, "0.0"}, {-INFINITY, "0.0"},
    };
    for (const auto& [ratio, written] : cases) {
        const std::string text = Json::Compact(Record{.ratio = ratio});
        EXPECT_THAT(text, testing::HasSubstr("\"ratio\":" + std::string(written) + ",")) << ratio;
        const auto record = Json::Parse<Record>(text);
        ASSERT_TRUE(record) << text;
        EXPECT_EQ(record->ratio, std::isfinite(ratio) ? ratio : 0) << text;
    }
}

TEST(JsonTest, KeepsDefaultsAndIgnoresUnknownKeys) {
    const auto record = Json::Parse<Record>(R"({"later":{"a":[1]},"list":[3,1],"name":null,"ratio":2})");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->name, "我");
    EXPECT_EQ(record->ratio, 2);
    EXPECT_EQ(record->list, (std::vector{3, 1}));
}

TEST(JsonTest, StateTextsSurviveNesting) {
    const Inner nested{Json::Compact(Inner{Json::Compact(Record{.ratio = 1.f / 3})})};
    const std::string innermost = Json::Parse<Inner>(Json::Parse<Inner>(Json::Pretty(nested))->state)->state;
    EXPECT_EQ(Json::Parse<Record>(innermost)->ratio, 1.f / 3);
}

// What play can reach, as a record declares it.
struct Held {
    void Describe(Fields& fields) {
        fields("stacks", stacks, Within{0, 25})("wait", wait, Within{0, 3})("mood", mood, Within{0, 4});
        fields("ids", ids, AtMost{3}, Within{1, 9})("inner", inner, AtMost{2});
    }
    int stacks = 0;
    float wait = 0;
    Temper mood = Temper::Calm;
    std::vector<int> ids;
    std::vector<Inner> inner;
};

TEST(JsonTest, HoldsNumbersAndListsToWhatTheRecordDeclares) {
    const auto held = Json::Parse<Held>(
        R"({"stacks":2147483647,"wait":3e38,"mood":-1,"ids":[0,5,99,7],"inner":[{"state":"a"},{},{}]})");
    ASSERT_TRUE(held);
    EXPECT_EQ(held->stacks, 25);
    EXPECT_EQ(held->wait, 3);
    EXPECT_EQ(held->mood, Temper::Calm);
    EXPECT_EQ(held->ids, (std::vector{1, 5, 9}));
    ASSERT_EQ(held->inner.size(), 2u);
    EXPECT_EQ(held->inner[0].state, "a");
    EXPECT_EQ(Json::Parse<Held>(R"({"stacks":-2147483648,"wait":-1e38,"mood":2147483647})")->mood, Temper::Cross);

    // What the record could have written reads exactly as it was.
    const Held fits{7, 0.1f, Temper::Cross, {2, 9}, {{"b"}}};
    EXPECT_EQ(Json::Compact(*Json::Parse<Held>(Json::Compact(fits))), Json::Compact(fits));
}

// Texts as a record declares them: a name is cut where a grapheme ends, a state text longer than its length is damage.
struct HeldTexts {
    void Describe(Fields& fields) {
        fields("name", name, Length{7})("marked", marked, Length{3})("ids", ids, AtMost{2}, Length{3});
        fields("state", state, Length{4, Length::Over::Damages});
    }
    std::string name;
    std::string marked;
    std::vector<std::string> ids;
    std::string state;
};

TEST(JsonTest, HoldsTextsToWhatTheRecordDeclares) {
    const auto held = Json::Parse<HeldTexts>(
        "{\"name\":\"长长长\",\"marked\":\"ae\u0301\",\"ids\":[\"abcd\",\"ef\",\"gh\"],\"state\":\"{}\"}");
    ASSERT_TRUE(held);
    EXPECT_EQ(held->name, "长长");
    EXPECT_EQ(held->marked, "a");
    EXPECT_EQ(held->ids, (std::vector<std::string>{"abc", "ef"}));
    EXPECT_FALSE(Json::Parse<HeldTexts>(R"({"state":"{\"a\":1}"})"));

    const HeldTexts fits{"长长", "e\u0301", {"abc"}, "{}"};
    EXPECT_EQ(Json::Compact(*Json::Parse<HeldTexts>(Json::Compact(fits))), Json::Compact(fits));
}

// Lists whose entries are each meant once, by the whole entry or by a field that names it, one that keeps its newest,
// one whose later copies are restored over the earlier, and one whose repeats are entries of their own.
struct Named {
    void Describe(Fields& fields) { fields("key", key)("value", value); }
    std::string key;
    int value = 0;
};
struct Listed {
    void Describe(Fields& fields) {
        fields("ids", ids, AtMost{3}.Once())("newest", newest, AtMost{3}.Once().Newest(), Length{4});
        fields("named", named, AtMost{2}.Once("key"))("restored", restored, AtMost{2}.Once("key").LastCopyStands());
        fields("stacks", stacks, AtMost{3});
    }
    std::vector<int> ids;
    std::vector<std::string> newest;
    std::vector<Named> named;
    std::vector<Named> restored;
    std::vector<int> stacks;
};

std::string Repeated(std::string_view entry, int times) {
    std::string list;
    for (int copy = 0; copy < times; ++copy) list.append(entry).append(",");
    return list;
}

TEST(JsonTest, RepeatsOfAnEntryMeantOnceFallAwayBeforeTheListIsHeldToItsCount) {
    struct Case {
        std::string field;
        std::string list;
        std::string kept;
    };
    const std::vector<Case> cases{
        {"ids", "[" + Repeated("14", 100) + "2,20,5]", "[14,2,20]"},
        {"ids", "[3,1,2,9]", "[3,1,2]"},
        // The newest are the last: of the repeats the last stands, and what is cut to its length is a repeat too.
        {"newest", R"(["a","b","c","d","c"])", R"(["b","d","c"])"},
        {"newest", R"(["old","abcde",)" + Repeated(R"("abcdf")", 50) + R"("new"])", R"(["old","abcd","new"])"},
        {"named", R"([{"key":"a","value":1},{"key":"a","value":2},{"key":"b","value":3},{"key":"c"}])",
         R"([{"key":"a","value":1},{"key":"b","value":3}])"},
        // Where a later copy is restored over an earlier one, it stands, in its place.
        {"restored", R"([{"key":"a","value":1},{"key":"a","value":2},{"key":"b","value":3},{"key":"c"}])",
         R"([{"key":"a","value":2},{"key":"b","value":3}])"},
        {"restored", R"([{"key":"a","value":1},{"key":"b","value":3},{"key":"a","value":2}])",
         R"([{"key":"b","value":3},{"key":"a","value":2}])"},
        // Not meant once: a repeat is an entry.
        {"stacks", "[1,1,1,1,2]", "[1,1,1]"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.field + " " + each.list.substr(0, 60));
        const auto listed = Json::Parse<Listed>("{\"" + each.field + "\":" + each.list + "}");
        ASSERT_TRUE(listed);
        const Value written = Value::ParseJson(Json::Compact(*listed));
        EXPECT_EQ(written.Require(each.field).ToJson(false), each.kept);
    }

    // What the record could have written reads exactly as it was.
    const Listed fits{{5, 1, 3}, {"x", "y", "z"}, {{"b", 1}, {"a", 2}}, {{"a", 2}}, {4, 4, 4}};
    EXPECT_EQ(Json::Compact(*Json::Parse<Listed>(Json::Compact(fits))), Json::Compact(fits));
}

TEST(JsonTest, RefusesWhatIsNotSuchARecord) {
    for (const std::string& text :
         std::vector<std::string>{"", "null", "[]", R"({"count":6)", R"({"count":"6"})", R"({"count":1.5})",
                                  R"({"count":3000000000})", R"({"ratio":1e99})", R"({"list":{}})", R"({"name":3})",
                                  "{\"name\":\"\xff\"}", "{} {}", "{\"a\":" + std::string(100000, '[')}) {
        std::string error;
        EXPECT_FALSE(Json::Parse<Record>(text, &error)) << text.substr(0, 40);
        EXPECT_NE(error, "");
    }
}

}  // namespace
}  // namespace afterhours
