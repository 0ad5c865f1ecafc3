/*
 * Adds up fading bonuses: Tick takes time off each and drops the spent ones, and Total sums what
 * remains.
 */
#include "game/search/player/FadingBonuses.h"

#include <algorithm>

namespace afterhours {

void FadingBonuses::Add(float amount, float duration) {
    // Keeps the division in CurrentValue away from zero.
    duration = std::max(duration, 0.01f);
    if (amount > 0) bonuses.push_back({amount, duration, duration});
}

void FadingBonuses::Tick(float seconds) {
    for (LinearDecayBonus& bonus : bonuses) bonus.remainingTime -= seconds;
    std::erase_if(bonuses, [](const LinearDecayBonus& bonus) { return bonus.remainingTime <= 0; });
}

// A bonus of 3 over 20 seconds counts 1.5 after 10.
float FadingBonuses::Total() const {
    float total = 0;
    for (const LinearDecayBonus& bonus : bonuses) total += bonus.CurrentValue();
    return total;
}

}  // namespace afterhours
