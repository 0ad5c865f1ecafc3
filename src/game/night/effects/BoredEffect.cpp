/*
 * Tracks one student's boredom at each turn end: an unbored student may become bored, and a bored
 * one may walk out, by chance or by force. OnTurnEnd picks between TryBecomeBored and
 * ProcessBoredTurn; both work on state, which is also what gets saved as JSON. Each change to
 * state is followed by NotifyEffectChanged.
 */
#include "game/night/effects/BoredEffect.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/settings/Reach.h"

namespace afterhours {

void BoredEffect::Describe(Fields& fields) {
    StudentEffect::Describe(fields);
    fields("boredChance", boredChance)("minBoredTurns", minBoredTurns)("firstLeaveChance", firstLeaveChance);
    fields("leaveChanceIncreasePerTurn", leaveChanceIncreasePerTurn)("maxLeaveChance", maxLeaveChance);
    fields("forceLeaveAfterTurns", forceLeaveAfterTurns);
}

void BoredEffect::BoredSaveState::Describe(Fields& fields) {
    fields("isBored", isBored)("boredTurns", boredTurns, Reach::PerTurn);
}

void BoredEffect::OnTurnEnd() {
    // One branch runs per turn, so a student who has just become bored isn't counted until the
    // next turn end.
    if (IsBored()) {
        ProcessBoredTurn();
    } else {
        TryBecomeBored();
    }
}

void BoredEffect::TryBecomeBored() {
    const float rate = GetEffectiveBoredRateMult();
    // A base of 0.2 at rate 1.5 gives 0.3; at rate 6 the 1.2 is cut to 1.
    const float chance = Clamp01(boredChance * rate);
    const bool getsBored = Random::Chance(chance);
    Log::Info("[BoredEffect][无聊抽取] 角色={0} 基础概率={1:P2} 倍率={2:F2} 最终概率={3:P2} 结果={4}", OwnerName(),
              boredChance, rate, chance, getsBored ? "进入无聊" : "未进入无聊");
    if (!getsBored) return;

    state = {.isBored = true};
    NotifyEffectChanged();
    Announce("觉得很无聊，开始无所事事了...");
    Log::Info("[BoredEffect] {0} 变得无聊了，至少经过 {1} 回合后才可能离开", OwnerName(), EffectiveMinBoredTurns());
}

void BoredEffect::ProcessBoredTurn() {
    // Counting comes first, so the first turn processed is already turn 1 when the chance is
    // worked out.
    ++state.boredTurns;
    NotifyEffectChanged();
    const float chance = GetCurrentLeaveProbability();
    // A chance of 0 skips the roll, but the forced exit still applies, even with maxLeaveChance at
    // 0.
    const bool leaves = (chance > 0 && Random::Chance(chance)) || IsForcedToLeave();
    const std::string odds = IsForcedToLeave() ? "强制离开" : Format("{0:P2}", chance);
    Log::Info("[BoredEffect][离开抽取] 角色={0} 无聊回合={1} 最早离开回合={2} 概率={3} 结果={4}", OwnerName(),
              BoredTurns(), EffectiveMinBoredTurns(), odds, leaves ? "离开" : "留下");
    if (leaves) WalkOut("因无聊离开了房间");
}

int BoredEffect::EffectiveMinBoredTurns() const {
    // The player always gets one whole turn to do something about it.
    constexpr int Fewest = 2;
    return std::max(Fewest, minBoredTurns);
}

bool BoredEffect::IsForcedToLeave() const {
    // Zero or less turns forced leaving off. A limit of 1 still waits for the minimum, so it takes
    // effect at turn 2 or later.
    return forceLeaveAfterTurns > 0 && BoredTurns() >= std::max(forceLeaveAfterTurns, EffectiveMinBoredTurns());
}

float BoredEffect::GetCurrentLeaveProbability() const {
    const int turnsOver = BoredTurns() - EffectiveMinBoredTurns();
    if (!IsBored() || turnsOver < 0) return 0;
    // With a first chance of 0.3, a step of 0.2 and a minimum of 2, turns 2, 3 and 4 give 0.3, 0.5
    // and 0.7 before the cap.
    const float chance = firstLeaveChance + leaveChanceIncreasePerTurn * static_cast<float>(turnsOver);
    return Clamp(chance, 0.f, Clamp01(maxLeaveChance));
}

float BoredEffect::GetEffectiveBoredRateMult() const {
    return std::max(0.f, CombinedRate(&StudentEffect::GetSelfBoredRateMult, &StudentEffect::GetRoomBoredRateMult));
}

void BoredEffect::CureBoredom() {
    if (!IsBored()) return;
    ResetBoredState();
    NotifyEffectChanged();
    Log::Info("[BoredEffect] {0} 不再无聊了", OwnerName());
}

std::string BoredEffect::CaptureEffectSaveState() const {
    return Json::Compact(state);
}

void BoredEffect::RestoreEffectSaveState(const std::string& json) {
    if (json.empty()) return;
    const auto saved = Json::Read<BoredSaveState>(json, "[BoredEffect] 恢复存档失败：");
    // The count survives only with boredom itself, and a negative one becomes 0.
    state = {saved.isBored, saved.isBored ? std::max(0, saved.boredTurns) : 0};
    NotifyEffectChanged();
    Log::Info("[BoredEffect][读档] 角色={0} 是否无聊={1} 无聊回合={2} 当前离开概率={3:P2}", OwnerName(), IsBored(),
              BoredTurns(), GetCurrentLeaveProbability());
}

std::string BoredEffect::GetEffectDescription() const {
    if (!IsBored()) return Format("每回合 {0:G}% 概率变无聊", boredChance * 100);
    // Checked before the odds, which would understate a departure that is already certain.
    if (IsForcedToLeave()) return Format("无聊中（已持续 {0} 回合，即将离开）", BoredTurns());
    const int turnsToGo = EffectiveMinBoredTurns() - BoredTurns();
    if (turnsToGo > 0)
        return Format("无聊中（已持续 {0} 回合，至少再等待 {1} 回合才可能离开）", BoredTurns(), turnsToGo);
    return Format("无聊中（已持续 {0} 回合，当前离开概率 {1:P0}）", BoredTurns(), GetCurrentLeaveProbability());
}

}  // namespace afterhours
