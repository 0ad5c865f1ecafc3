/*
 * Settles on which turn the instructor comes, and carries that through the save. Without a
 * schedule his chance is worked out at each draw from the rounds since his last knock, the room's
 * weight and Fenwiz's mark. CommitNextTurn makes such rolls ahead of time and stores the first
 * hit; the draw then answers 1 or 0 until ResetKnockCounter clears the schedule. Once he is gone
 * forever, the draw is 0 and no schedule is made.
 */
#include "game/threats/instructor/InteractableInstructor.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/night/NightGameManager.h"
#include "game/settings/Reach.h"
#include "game/threats/instructor/Fenwiz.h"

namespace afterhours {
namespace {

struct InstructorState : InteractableItem::BaseItemSaveState {
    void Describe(Fields& fields) {
        BaseItemSaveState::Describe(fields);
        fields("knockCount", knockCount, Reach::PerTurn)("roundsSinceLastKnock", roundsSinceLastKnock, Reach::PerTurn);
        fields("scheduledTurn", scheduledTurn, Reach::TurnOrNone)("goneForeverByGenie", goneForeverByGenie);
    }

    int knockCount = 0;
    int roundsSinceLastKnock = 0;
    // Both this 0 and NoSchedule count as no schedule, since HasScheduledTurn asks for more than
    // 0.
    int scheduledTurn = 0;
    bool goneForeverByGenie = false;
};

}  // namespace

void InteractableInstructor::Describe(Fields& fields) {
    ThreatVisitor::Describe(fields);
    fields("caughtDisplayOffset", caughtDisplayOffset)("caughtDisplaySpacing", caughtDisplaySpacing);
    fields("caughtDisplayScale", caughtDisplayScale)("caughtBrightness", caughtBrightness);
    fields("caughtDisplayReach", caughtDisplayReach);
}

void InteractableInstructor::Initialize() {
    ThreatVisitor::Initialize();
    characterType = CharacterType::Instructor;
    scheduledTurn = NoSchedule;
    goneForeverByGenie = false;
}

float InteractableInstructor::GetDrawProbability(int /*studentsAlreadyDrawn*/) const {
    const NightGameManager* night = NightGameManager::Instance;
    if (goneForeverByGenie || !night) return 0;
    if (HasScheduledTurn()) return scheduledTurn == night->CurrentTurn() ? 1 : 0;
    return KnockChanceAfter(RoundsSinceLastKnock());
}

// Needs a night; both callers check for one first. A table chance of 0.8 at room weight 1 becomes
// 1.2 with Fenwiz's factor, and is clamped to 1.
float InteractableInstructor::KnockChanceAfter(int roundsAway) const {
    const float roomWeight = NightGameManager::Instance->GetRoomWeightMult(WeightModTarget::Instructor);
    return Clamp01(ChanceAfter(roundsAway) * roomWeight * (Fenwiz::IsInstructorBuffed() ? Fenwiz::BuffFactor : 1));
}

void InteractableInstructor::CommitNextTurn() {
    if (goneForeverByGenie) return Log::Info("[Instructor] 教官已因灯神愿望永久消失，忽略排期请求。");
    const NightGameManager* night = NightGameManager::Instance;
    if (HasScheduledTurn() || !night) return;

    // Stored before rolling, so that an empty table or a row of misses leaves him scheduled past
    // the end: with 10 turns, on turn 11. That counts as a schedule, so later calls do not roll
    // again and his draw stays 0.
    scheduledTurn = night->MaxTurns() + 1;
    if (drawProbabilityByRounds.empty()) return Log::Warning("[Instructor] 抽取概率表为空，今晚不会再安排教官。");
    for (int turn = night->CurrentTurn() + 1; turn <= night->MaxTurns(); ++turn) {
        // The rounds away grow with the turn looked at. On turn 4, two rounds after his last
        // knock, turn 5 is rolled with 3 rounds and turn 6 with 4.
        if (!Random::Chance(KnockChanceAfter(RoundsSinceLastKnock() + turn - night->CurrentTurn()))) continue;
        scheduledTurn = turn;
        return Log::Info("[Instructor] 情报锁定：教官下次将在第 {0} 回合出现", turn);
    }
    Log::Info("[Instructor] 情报锁定：教官今晚大概率不会再来了");
}

void InteractableInstructor::ResetKnockCounter() {
    ThreatVisitor::ResetKnockCounter();
    // A schedule kept beyond its turn would hold his draw at 0 on all the turns after it.
    scheduledTurn = NoSchedule;
    Log::Info(goneForeverByGenie ? "[Instructor] 教官已永久消失，不会恢复正常抽取。"
                                 : "[Instructor] 教官已进门，排期清空，恢复现抽模式");
}

void InteractableInstructor::DisappearForeverByGenie() {
    if (goneForeverByGenie) return;
    RestoreGoneForeverByGenie(true);
    Log::Info("[Instructor] 灯神愿望生效：教官从此永久停止出现。");
}

void InteractableInstructor::RestoreGoneForeverByGenie(bool gone) {
    goneForeverByGenie = gone;
    if (gone) scheduledTurn = NoSchedule;
}

std::string InteractableInstructor::CaptureSaveState() const {
    return Json::Compact(
        InstructorState{CaptureBaseState(), KnockCount(), RoundsSinceLastKnock(), scheduledTurn, goneForeverByGenie});
}

void InteractableInstructor::RestoreSaveState(const std::string& text) {
    if (text.empty()) return;
    const auto state = Json::Read<InstructorState>(text, "[Instructor] 存档恢复失败：");
    RestoreBaseState(state);
    SetKnockCount(state.knockCount);
    SetRoundsSinceLastKnock(state.roundsSinceLastKnock);
    scheduledTurn = state.scheduledTurn;
    // Comes after the schedule is restored, because it wipes the schedule if he is gone.
    RestoreGoneForeverByGenie(state.goneForeverByGenie);
}

}  // namespace afterhours
