/*
 * Keeps a count of fatigue stacks that grows after field missions and shrinks by chance at turn
 * ends. The stack count drives both the penalty and the texts, and a second counter holds the
 * turns spent tired. Changes to the stacks are followed by NotifyEffectChanged, while a turn that
 * only raises the turn counter is not announced.
 */
#include "game/night/effects/FatigueEffect.h"

#include "engine/core/Fields.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/settings/Reach.h"

namespace afterhours {

void FatigueEffect::Describe(Fields& fields) {
    StudentEffect::Describe(fields);
    fields("fieldAbilityPenaltyPerStack", fieldAbilityPenaltyPerStack)("recoverChance", recoverChance);
    fields("onlyAfterSuccess", onlyAfterSuccess);
}

void FatigueEffect::FatigueSaveState::Describe(Fields& fields) {
    fields("fatigueStacks", fatigueStacks, Reach::PerNight)("fatigueTurns", fatigueTurns, Reach::PerTurn);
}

void FatigueEffect::SetStacks(int stacks) {
    // Leaving out fatigueTurns sets it back to 0, which is what restarts the turn count.
    state = {.fatigueStacks = stacks};
    NotifyEffectChanged();
}

void FatigueEffect::OnEnterRoomAfterMission(StudentMissionState missionState) {
    if (onlyAfterSuccess && missionState != StudentMissionState::MissionSuccess) return;
    SetStacks(FatigueStacks() + 1);
    Log::Info("[FatigueEffect] {0} 获得 1 层疲惫，当前 {1} 层，打野能力 -{2}", OwnerName(), FatigueStacks(), Penalty());
}

void FatigueEffect::AddFatigueStacks(int count) {
    // A count of 0 or less would otherwise restart the turn count or take stacks away.
    if (count <= 0) return;
    SetStacks(FatigueStacks() + count);
    Log::Info("[FatigueEffect] {0} 增加 {1} 层疲惫，当前 {2} 层，打野能力 -{3}", OwnerName(), count, FatigueStacks(),
              Penalty());
}

void FatigueEffect::CureFatigue() {
    // Without this, a rested student would still be announced as cured.
    if (!IsFatigued()) return;
    SetStacks(0);
    Log::Info("[FatigueEffect] {0} 的疲惫被完全消除", OwnerName());
    Announce("的疲惫被消除了！");
}

void FatigueEffect::OnTurnEnd() {
    if (!IsFatigued()) return;
    ++state.fatigueTurns;
    if (!Random::Chance(recoverChance)) return;

    // Losing one of several stacks keeps the turn count running; only the last one clears it.
    if (--state.fatigueStacks == 0) state.fatigueTurns = 0;
    NotifyEffectChanged();
    Log::Info("[FatigueEffect] {0} 恢复了 1 层疲惫，剩余 {1} 层", OwnerName(), FatigueStacks());
    Announce(IsFatigued() ? "的疲惫减轻了" : "恢复了精力，不再感到疲惫了。");
}

std::string FatigueEffect::CaptureEffectSaveState() const {
    return Json::Compact(state);
}

void FatigueEffect::RestoreEffectSaveState(const std::string& json) {
    // An empty save leaves the present state as it is, without a notification.
    if (json.empty()) return;
    const auto saved = Json::Read<FatigueSaveState>(json, "[FatigueEffect] 恢复存档失败：");
    state = {};
    // A save with no stacks, or a negative number, restores as fully rested, so a stray turn count
    // cannot survive without fatigue.
    if (saved.fatigueStacks > 0) state = saved;
    NotifyEffectChanged();
    Log::Info("[FatigueEffect][读档] 角色={0} 疲惫层数={1} 疲惫回合={2}", OwnerName(), FatigueStacks(), FatigueTurns());
}

std::string FatigueEffect::GetEffectDescription() const {
    if (IsFatigued()) return Format("疲惫中（{0}层，打野能力 -{1}）", FatigueStacks(), Penalty());
    return Format("打野归来后疲惫，每层打野能力 -{0}，每回合 {1:G}% 概率恢复 1 层", fieldAbilityPenaltyPerStack,
                  recoverChance * 100);
}

}  // namespace afterhours
