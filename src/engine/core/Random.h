#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>

#include "engine/core/Math.h"

namespace afterhours {

// SplitMix64 with distributions of its own, so that a seed gives the same numbers with every standard library.
class RandomGenerator {
public:
    // Seeded by the system.
    RandomGenerator();
    explicit RandomGenerator(std::uint64_t seed) : state(seed) {}

    std::uint64_t Next();
    // In [0, 1).
    float Value();
    // Without `top`; `low` if the two are equal.
    int Range(int low, int top);
    float Range(float low, float high);
    Vec2 InsideUnitCircle();

    template <class List>
    void Shuffle(List& list) {
        for (int count = static_cast<int>(std::size(list)); count > 1; --count) {
            std::iter_swap(std::begin(list) + count - 1, std::begin(list) + Range(0, count));
        }
    }

private:
    std::uint64_t state;
};

// The running application's generator, which all game rules draw from.
namespace Random {

RandomGenerator& Generator();
void Seed(std::uint64_t seed);

// In [0, 1).
float Value();
// Without `top`; `low` if the two are equal.
int Range(int low, int top);
float Range(float low, float high);
// Never for 0, always for 1.
bool Chance(float probability);
Vec2 InsideUnitCircle();

// Throws for an empty list.
template <class List>
auto Pick(const List& list) {
    if (std::empty(list)) throw std::out_of_range("there is nothing to pick from");
    return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
}

// Points to an element, chosen in proportion to `weightOf(element)`; none if no weight is positive.
template <class List, class WeightOf>
auto PickWeighted(List& list, WeightOf weightOf) {
    const auto weight = [&](auto& each) { return std::max(0.f, static_cast<float>(std::invoke(weightOf, each))); };
    float total = 0;
    for (auto& each : list) total += weight(each);
    float roll = Value() * total;
    decltype(&*std::begin(list)) picked = nullptr;
    for (auto& each : list) {
        if (weight(each) > 0 && roll >= 0) picked = &each;
        roll -= weight(each);
    }
    return picked;
}

template <class List>
void Shuffle(List& list) {
    Generator().Shuffle(list);
}

// Smooth gradient noise from 0 to 1, with features about one unit apart. It depends on nothing but its arguments.
float Noise(float x, float y);

}  // namespace Random

// 36 characters, as in "3f2b8c1e-7a4d-4e0b-9c55-0d1f6a2b7e90". It neither follows nor disturbs the game's seed.
std::string NewGuid();

}  // namespace afterhours
