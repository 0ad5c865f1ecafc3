// The chances and rolls of a field mission.

#include "game/missions/FieldMissionManager.h"

#include <cmath>

#include "engine/core/Random.h"
#include "game/items/ResourcePool.h"
#include "game/missions/MapSiteConfig.h"
#include "game/settings/GameDifficultyRules.h"

namespace afterhours {

namespace {

// The Box-Muller transform.
float SampleGaussian(float mean, float stdDev) {
    // Subtracting from 1 turns a draw of 0 into 1, whose logarithm is 0, instead of taking the
    // logarithm of 0.
    const float u1 = 1 - Random::Value();
    const float u2 = 1 - Random::Value();
    return mean + stdDev * std::sqrt(-2 * std::log(u1)) * std::sin(2 * Pi * u2);
}

}  // namespace

float FieldMissionManager::GetMissionSuccessChance(const FieldMission& mission) const {
    if (mission.HasGuaranteedReturn()) return 1;
    const MapSiteConfig* site = mission.GetTargetSite();
    const float chance = (site ? site->successChanceOffset : 0) + mission.loadout.GetTotalSuccessChanceBonus() +
                         baseSuccessChance + successChancePerAbility * static_cast<float>(mission.fieldAbility);
    return Clamp(GameDifficultyRules::FieldMissionSuccessChanceMultiplier() * chance, 0.f, maxSuccessChance);
}

bool FieldMissionManager::RollMissionSuccess(const FieldMission& mission) const {
    if (mission.HasGuaranteedReturn()) return true;
    return mission.previewSuccess ? *mission.previewSuccess : Random::Value() < GetMissionSuccessChance(mission);
}

// With the default values and ability 4, a success keeps each item at 0.5 + 0.2 = 0.7. A failure
// keeps it at 0.1 + 0.08 = 0.18 if the multiplier is 1; difficulty scales only the base of the
// failure chance, not the share from ability.
float FieldMissionManager::GetItemKeepChance(const FieldMission& mission, bool succeeded) const {
    const auto ability = static_cast<float>(mission.fieldAbility);
    if (succeeded) return Clamp01(successItemKeepChanceBase + successItemKeepChancePerAbility * ability);
    const float base = failItemKeepChanceBase * GameDifficultyRules::FailItemKeepBaseMultiplier();
    return Clamp01(base + failItemKeepChancePerAbility * ability);
}

// With the default values, ability 4 and a multiplier of 1, counts scatter around 1 + 2 = 3. A
// sample of -0.8 rounds to -1 and is raised to 0, so a successful trip may draw nothing from the
// pools.
int FieldMissionManager::RollItemCount(int fieldAbility) const {
    const float center = GameDifficultyRules::FieldMissionItemCenterMultiplier() *
                         (baseItemCenter + itemCenterPerAbility * static_cast<float>(fieldAbility));
    return Clamp(RoundToInt(SampleGaussian(center, itemCountSpread)), itemCountMin, itemCountMax);
}

ResourcePool* FieldMissionManager::PickWeightedPool() const {
    // Entries without a pool weigh 0. If nothing is picked the result is null, and the caller
    // skips that draw.
    const auto* picked = Random::PickWeighted(lootPools, [](const auto& each) { return each.pool ? each.weight : 0; });
    return picked ? picked->pool.Get() : nullptr;
}

}  // namespace afterhours
