#pragma once

#include "game/settings/GameModeSettings.h"

namespace afterhours {

enum class ItemRarity;

// What the current difficulty does to loot, missions and students. Every answer follows GameModeSettings at once.
namespace GameDifficultyRules {

GameDifficulty CurrentDifficulty();
bool IsHardLike(GameDifficulty difficulty = CurrentDifficulty());
bool IsRationalSlaveMode();

float GetResourcePoolRarityMultiplier(ItemRarity rarity);
float FieldMissionItemCenterMultiplier();
float FieldMissionSuccessChanceMultiplier();
float FailItemKeepBaseMultiplier();
float StudentDrawProbabilityMultiplier();
float RationalSlaveChance();
float RationalSlaveWrongDialogueChance();

}  // namespace GameDifficultyRules

}  // namespace afterhours
