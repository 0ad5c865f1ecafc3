/*
 * Keeps a character's hunger, thirst, affection and search ability within their limits. The
 * setters for the first three raise OnStatsChanged after storing the value, even if it stayed the
 * same. Affection that climbs to the best-partner mark is also reported to GameStatsTracker.
 */
#include "game/items/CharacterStats.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/night/students/InteractableStudent.h"
#include "game/progress/GameStatsTracker.h"

namespace afterhours {
namespace {

constexpr float BestPartnerAffection = 100;
constexpr int LowestSearchAbility = 1;
constexpr int HighestSearchAbility = 10;

}  // namespace

void CharacterStats::Describe(Fields& fields) {
    fields("hunger", hunger)("thirst", thirst)("affection", affection);
    fields("maxHunger", maxHunger)("maxThirst", maxThirst)("maxAffection", maxAffection);
    fields("searchAbility", searchAbility);
}

void CharacterStats::SetHunger(float value) {
    hunger = Clamp(value, 0.f, maxHunger);
    OnStatsChanged.Raise();
}

void CharacterStats::SetThirst(float value) {
    thirst = Clamp(value, 0.f, maxThirst);
    OnStatsChanged.Raise();
}

void CharacterStats::SetAffection(float value) {
    const float before = std::exchange(affection, Clamp(value, 0.f, maxAffection));
    OnStatsChanged.Raise();
    // Only crossing the mark from below reports: 99 to 100 does, 100 to 100 does not, and falling
    // to 90 and returning does so again. With a maxAffection under 100 it cannot happen.
    if (before < BestPartnerAffection && affection >= BestPartnerAffection) ReportFavorability();
}

void CharacterStats::SetSearchAbility(int value) {
    searchAbility = Clamp(value, LowestSearchAbility, HighestSearchAbility);
}

void CharacterStats::ReportFavorability() const {
    if (!GameStatsTracker::Instance) return;
    const auto* student = Owner().GetInParents<InteractableStudent>();
    // The object name stands in when there is no student or its ItemGuid is empty.
    const std::string& key = student && !student->ItemGuid().empty() ? student->ItemGuid() : ObjectName();
    GameStatsTracker::Instance->ReportStudentFavorability(key, FloorToInt(affection));
}

void CharacterStats::DebugShowStats() const {
    Log::Info("=== {0} ===\n饱食度: {1:F1}/{2:F1} | 口渴度: {3:F1}/{4:F1}\n好感度: {5:F1}/{6}\n搜索能力: {7}",
              ObjectName(), hunger, maxHunger, thirst, maxThirst, affection, maxAffection, searchAbility);
}

}  // namespace afterhours
