#pragma once

#include <vector>

namespace afterhours {

// Bonuses that stack, each fading evenly to nothing.
class FadingBonuses {
public:
    void Add(float amount, float duration);
    void Tick(float seconds);
    float Total() const;

private:
    struct LinearDecayBonus {
        float CurrentValue() const { return initialAmount * remainingTime / totalDuration; }

        float initialAmount;
        float remainingTime;
        float totalDuration;
    };

    std::vector<LinearDecayBonus> bonuses;
};

}  // namespace afterhours
