/*
 * Derives loot, mission and student factors from the current difficulty, which is read again on
 * each call. Most answers come from two shared helpers, so changing a helper changes every rule
 * that returns it.
 */
#include "game/settings/GameDifficultyRules.h"

#include <array>

namespace afterhours {
namespace {

// From Trash to Legendary.
constexpr std::array HardRarityMultipliers{1.f, 1.f, 0.95f, 0.9f, 0.85f, 0.8f};

float HardPenalty() {
    return GameDifficultyRules::IsHardLike() ? 0.9f : 1;
}

float RationalSlaveOdds() {
    return GameDifficultyRules::IsRationalSlaveMode() ? 0.1f : 0;
}

}  // namespace

GameDifficulty GameDifficultyRules::CurrentDifficulty() {
    return GameModeSettings::CurrentDifficulty();
}

bool GameDifficultyRules::IsHardLike(GameDifficulty difficulty) {
    // RationalSlave counts as hard too, so it gets the 0.9 penalties on top of its own odds of
    // 0.1.
    return difficulty == GameDifficulty::Hard || difficulty == GameDifficulty::RationalSlave;
}

bool GameDifficultyRules::IsRationalSlaveMode() {
    return CurrentDifficulty() == GameDifficulty::RationalSlave;
}

float GameDifficultyRules::GetResourcePoolRarityMultiplier(ItemRarity rarity) {
    const auto row = static_cast<std::size_t>(rarity);
    // The rarity's numeric value is the index, so the table must follow the enum's order. On Hard,
    // index 2 gives 0.95; a value outside the table gives 1.
    return IsHardLike() && row < HardRarityMultipliers.size() ? HardRarityMultipliers[row] : 1;
}

float GameDifficultyRules::FieldMissionItemCenterMultiplier() {
    return HardPenalty();
}

float GameDifficultyRules::FieldMissionSuccessChanceMultiplier() {
    return HardPenalty();
}

float GameDifficultyRules::FailItemKeepBaseMultiplier() {
    return HardPenalty();
}

float GameDifficultyRules::StudentDrawProbabilityMultiplier() {
    return HardPenalty();
}

float GameDifficultyRules::RationalSlaveChance() {
    return RationalSlaveOdds();
}

float GameDifficultyRules::RationalSlaveWrongDialogueChance() {
    return RationalSlaveOdds();
}

}  // namespace afterhours
