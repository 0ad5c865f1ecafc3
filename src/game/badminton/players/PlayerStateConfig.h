#pragma once

#include <string>

#include "game/badminton/players/ForceModifier.h"

namespace afterhours {

// A player's mood.
enum class PlayerState { Normal, Serious };

// How a player plays in one mood.
struct PlayerStateConfig {
    static constexpr PlayerStateConfig CreateNormalDefault() { return {5, {1, 1, 0, 2}, {1, 1, 0, 3}, 0.3f}; }
    static constexpr PlayerStateConfig CreateSeriousDefault() {
        return {7, {1.2f, 1.2f, 0, 3}, {1.3f, 1.3f, 0, 5}, 0.6f};
    }

    void Describe(Fields& fields);
    // Four lines for the log.
    std::string Summary() const;

    float moveSpeed = 0;
    ForceModifier normalSwingForceModifier;
    ForceModifier smashSwingForceModifier;
    float smashProbability = 0;
};

}  // namespace afterhours
