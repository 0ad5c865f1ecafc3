/*
 * Handles the owner's wants at turn end in three steps: a possible departure, the loss for this
 * turn, then warnings. Low values mean greater want. Because the departure check comes before the
 * loss, a student who falls to the threshold this turn is warned now and can walk out over it at
 * the next turn end at the earliest.
 */
#include "game/night/effects/SurvivalDecayEffect.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/items/CharacterStats.h"

namespace afterhours {

void SurvivalDecayEffect::Describe(Fields& fields) {
    StudentEffect::Describe(fields);
    fields("decayChance", decayChance)("decayMin", decayMin)("decayMax", decayMax);
    fields("leaveCheckThreshold", leaveCheckThreshold)("leaveChanceAtZero", leaveChanceAtZero);
    fields("leaveChanceAtThreshold", leaveChanceAtThreshold);
}

void SurvivalDecayEffect::OnTurnEnd() {
    CharacterStats* stats = Get<CharacterStats>();
    // The chain stops at the first success, so a student who leaves over hunger is not tested for
    // thirst and cannot walk out twice.
    if (!stats || CheckStarvation(stats->Hunger(), "饥饿") || CheckStarvation(stats->Thirst(), "口渴")) return;

    // Hunger and thirst roll separately, so one may fall while the other stays. A roll of 1.2 at a
    // multiplier of 0.5 adds -0.6.
    stats->AddHunger(-RollDecay() * GetEffectiveHungerDecayMult());
    stats->AddThirst(-RollDecay() * GetEffectiveThirstDecayMult());
    if (stats->Hunger() <= leaveCheckThreshold) Announce("已经非常饥饿了！");
    if (stats->Thirst() <= leaveCheckThreshold) Announce("已经非常口渴了！");
}

bool SurvivalDecayEffect::CheckStarvation(float value, const char* want) const {
    if (value > leaveCheckThreshold) return false;
    const float chance = CalcLeaveChance(value);
    if (!Random::Chance(chance)) return false;
    Log::Info("[SurvivalDecay] {0} 因{1}离开（{2:F1}，{3:P0}）", OwnerName(), want, value, chance);
    WalkOut(Format("因{0}离开了房间", want));
    return true;
}

float SurvivalDecayEffect::CalcLeaveChance(float value) const {
    // The chance shrinks as the value rises: with the defaults, 0 gives 0.9, 0.5 gives 0.6 and 1
    // gives 0.3.
    return Lerp(leaveChanceAtZero, leaveChanceAtThreshold, InverseLerp(0, leaveCheckThreshold, value));
}

float SurvivalDecayEffect::RollDecay() const {
    return Random::Chance(decayChance) ? Random::Range(decayMin, decayMax) : 0;
}

float SurvivalDecayEffect::GetEffectiveHungerDecayMult() const {
    // The owner's own "Room" rates stay out of this, as they are meant for the others.
    return CombinedRate(&StudentEffect::GetSelfHungerDecayMult, &StudentEffect::GetRoomHungerDecayMult);
}

float SurvivalDecayEffect::GetEffectiveThirstDecayMult() const {
    return CombinedRate(&StudentEffect::GetSelfThirstDecayMult, &StudentEffect::GetRoomThirstDecayMult);
}

std::string SurvivalDecayEffect::GetEffectDescription() const {
    return Format("每回合 {0:G}% 概率 -{1:G}~{2:G} 饱食/口渴度", decayChance * 100, decayMin, decayMax);
}

}  // namespace afterhours
