/*
 * Checks that random draws repeat exactly for a seed, stay within their ranges and reach all of
 * them, and that noise is smooth and bounded. The draws share one generator, so a test of exact
 * values depends on the order and number of the draws before.
 */
#include "engine/core/Random.h"

#include "engine/core/Regex.h"
#include "support/EngineTest.h"

namespace afterhours {
namespace {

using testing::ElementsAre;
using RandomTest = EngineTest;

TEST_F(RandomTest, ASeedGivesThePublishedSequenceWhateverGuidsAreMade) {
    Random::Seed(1234567);
    EXPECT_EQ(Random::Generator().Next(), 6457827717110365317u);
    // Making a guid must not use up a draw: the next number is still the second of the sequence.
    const std::string guid = NewGuid();
    EXPECT_EQ(Random::Generator().Next(), 3203168211198807973u);

    Random::Seed(1234567);
    // The same seed gives another guid, so guids do not come from the seeded generator.
    EXPECT_NE(NewGuid(), guid);
    EXPECT_TRUE(Regex("^[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}$").IsMatch(guid));

    // The draws are made here from those numbers alone, so that a seed plays the same on every standard library.
    Random::Seed(1234567);
    // Each expected value below rests on the draws made before it, so adding or reordering a call
    // changes those that follow.
    std::string letters = "abcdef";
    Random::Shuffle(letters);
    EXPECT_EQ(letters, "acbefd");
    EXPECT_EQ(Random::Value(), 0.423087895f);
    EXPECT_EQ(Random::Range(-5, 5), 2);
    EXPECT_EQ(Random::Range(2.f, 3.f), 2.27528739f);
}

TEST_F(RandomTest, DrawsCoverTheirRangesAndNoMore) {
    // Only the weights 1 and 3 can be picked, as zero and negative ones have no share. The 3 is
    // due 3/4 of 4000 draws, about 3000.
    const std::vector<float> weights{0, 1, -5, 3, 0};
    std::set<int> integers;
    std::set<std::string> orders;
    std::map<float, int> picks;
    for (int draw = 0; draw < 4000; ++draw) {
        // The upper end is left out for integers, while the range of floats below may reach it.
        integers.insert(Random::Range(-1, 2));
        std::string letters = "abc";
        Random::Shuffle(letters);
        orders.insert(letters);
        ++picks[*Random::PickWeighted(weights, std::identity())];
        ASSERT_LE(Random::InsideUnitCircle().Length(), 1);
        const float value = Random::Value(), ranged = Random::Range(-2.f, 3.f);
        ASSERT_TRUE(value >= 0 && value < 1) << value;
        ASSERT_TRUE(ranged >= -2 && ranged <= 3) << ranged;
    }
    EXPECT_THAT(integers, ElementsAre(-1, 0, 1));
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_EQ(picks.size(), 2u);
    EXPECT_NEAR(picks[3], 3000, 100);
    EXPECT_EQ(Random::Range(4, 4), 4);
    // When no entry has any weight there is nothing to pick, and the result is null.
    EXPECT_EQ(Random::PickWeighted(weights, [](float) { return 0; }), nullptr);
}

TEST_F(RandomTest, NoiseIsSmoothAndVaried) {
    std::vector<float> values;
    // Neighbouring samples lie 0.01 apart, so a difference of at most 0.02 bounds the slope at
    // about 2.
    for (float x = -20; x < 20; x += 0.01f) values.push_back(Random::Noise(x, 0.3f));
    EXPECT_EQ(std::ranges::adjacent_find(values, [](float a, float b) { return std::abs(a - b) > 0.02f; }),
              values.end());
    EXPECT_LT(std::ranges::min(values), 0.3f);
    EXPECT_GT(std::ranges::max(values), 0.7f);
}

// Beyond the range of int the lattice corners wrap around instead of overflowing.
TEST_F(RandomTest, NoiseTakesCoordinatesOfAnySize) {
    // The sizes go past the range of int and, with 1e30, past that of 64 bits too. A NaN would
    // also fail the comparison.
    for (const float far : {3e9f, -3e9f, 1e30f, -1e30f}) {
        for (const Vec2 point : {Vec2{far, 0.3f}, Vec2{0.3f, far}, Vec2{far, far}}) {
            const float value = Random::Noise(point.x, point.y);
            EXPECT_TRUE(value >= 0 && value <= 1) << point.x << ", " << point.y << ": " << value;
        }
    }
}

}  // namespace
}  // namespace afterhours
