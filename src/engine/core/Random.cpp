/*
 * Derives every number from a 64-bit state that each draw steps forward and then scrambles.
 * Floats, ranges and points share that one stream, so an added or dropped draw shifts all that
 * follow. The functions in Random use the application's shared generator, while noise hashes
 * lattice corners with short-lived generators of its own.
 */
#include "engine/core/Random.h"

#include <random>

#include "engine/core/Service.h"

namespace afterhours {
namespace {

// How far a point lies along the random slope of the lattice corner at `offset` from it. The corner's coordinates wrap
// around, so that the neighbours of the last column of int are not an overflow.
float CornerSlope(std::uint32_t column, std::uint32_t row, Vec2 offset) {
    constexpr float Diagonal = std::numbers::sqrt2_v<float> / 2;
    constexpr Vec2 Slopes[] = {{1, 0},  {Diagonal, Diagonal},   {0, 1},  {-Diagonal, Diagonal},
                               {-1, 0}, {-Diagonal, -Diagonal}, {0, -1}, {Diagonal, -Diagonal}};
    RandomGenerator hash(std::uint64_t{column} << 32 | row);
    return Dot(Slopes[hash.Next() % std::size(Slopes)], offset);
}

}  // namespace

RandomGenerator::RandomGenerator() {
    std::random_device device;
    state = std::uint64_t{device()} << 32 | device();
}

std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomGenerator::Value() {
    // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and rounding cannot
    // reach 1.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

int RandomGenerator::Range(int low, int top) {
    // Without this the remainder below would divide by zero.
    if (low == top) return low;
    // The distance is taken in 64 bits because top - low can overflow int. Range(5, 2) has 3 steps
    // and gives 5, 4 or 3.
    const auto steps = static_cast<std::int64_t>(Next() % std::abs(std::int64_t{top} - low));
    return static_cast<int>(low < top ? low + steps : low - steps);
}

float RandomGenerator::Range(float low, float high) {
    return LerpUnclamped(low, high, Value());
}

Vec2 RandomGenerator::InsideUnitCircle() {
    // Points of the square outside the circle are thrown away, which keeps the rest evenly spread,
    // so the number of draws varies from call to call.
    while (true) {
        const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (point.SquaredLength() <= 1) return point;
    }
}

RandomGenerator& Random::Generator() {
    return Service<RandomGenerator>();
}

void Random::Seed(std::uint64_t seed) {
    Generator() = RandomGenerator(seed);
}

float Random::Value() {
    return Generator().Value();
}

int Random::Range(int low, int top) {
    return Generator().Range(low, top);
}

float Random::Range(float low, float high) {
    return Generator().Range(low, high);
}

bool Random::Chance(float probability) {
    return Value() < probability;
}

Vec2 Random::InsideUnitCircle() {
    return Generator().InsideUnitCircle();
}

float Random::Noise(float x, float y) {
    const auto column = static_cast<std::uint32_t>(FloorToInt(x)), row = static_cast<std::uint32_t>(FloorToInt(y));
    const Vec2 inCell{x - std::floor(x), y - std::floor(y)};
    // Blends the two corners of the cell's lower (0) or upper (1) edge, each measured from its own
    // corner.
    const auto along = [&](std::uint32_t up) {
        const Vec2 offset = inCell - Vec2{0, static_cast<float>(up)};
        return Lerp(CornerSlope(column, row + up, offset), CornerSlope(column + 1u, row + up, offset - Vec2{1, 0}),
                    SmoothStep(inCell.x));
    };
    // With slopes of length 1 the blend stays within ±sqrt(2)/2, so the division brings it to
    // ±0.5; the clamp catches rounding.
    return Clamp01(0.5f + Lerp(along(0), along(1), SmoothStep(inCell.y)) / std::numbers::sqrt2_v<float>);
}

std::string NewGuid() {
    RandomGenerator generator;
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& each : guid) {
        if (each == 'x') each = "0123456789abcdef"[generator.Range(0, 16)];
        if (each == 'y') each = "89ab"[generator.Range(0, 4)];
    }
    return guid;
}

}  // namespace afterhours
