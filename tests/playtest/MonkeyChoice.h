#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace afterhours {

enum class Mood { Fooling, Earnest };

// Draws what the monkey taps. Were all widgets equally likely, it would be back in the menu every few seconds.
class MonkeyChoice {
public:
    explicit MonkeyChoice(RandomGenerator& random) : random(random) {}

    // None if it finds nothing within reach that suits the mood.
    std::optional<Vec2> Pick(Mood mood);

private:
    RandomGenerator& random;
};

}  // namespace afterhours
