/*
 * Answers when the instructor will come by making him commit to a turn and then reading it back.
 * Grant() rules out the cases without a forecast first: no night, no instructor, one who is gone
 * for good, and one who is already at the door. Only then does it touch his schedule.
 */
#include "game/missions/genie/LampDangerArrivalWish.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/night/NightGameManager.h"
#include "game/night/door/TurnEventManager.h"
#include "game/threats/instructor/InteractableInstructor.h"

namespace afterhours {

using namespace talk;

namespace {

constexpr const char* Relief = "灯神：至少今晚，你可以稍微松口气。";

// He counts as outside both while he is the pending character and while he waits in the queue.
// Without a door manager the answer is no.
bool IsInstructorOutside() {
    const TurnEventManager* door = TurnEventManager::Instance;
    if (!door) return false;
    return dynamic_cast<InteractableInstructor*>(door->PendingCharacter()) ||
           door->IsCharacterInQueue<InteractableInstructor>();
}

// A schedule that is not in the future is cleared before committing, so that it cannot be told as
// a forecast. On turn 5 a scheduled turn of 4 or 5 is reset, while 6 is left for CommitNextTurn()
// to deal with.
int CommitArrivalTurn(InteractableInstructor& instructor, int currentTurn) {
    if (instructor.HasScheduledTurn() && instructor.scheduledTurn <= currentTurn) {
        Log::Warning("[LampDangerArrivalWish] 发现过期教官排期：scheduledTurn={0}，currentTurn={1}，已清除并重新计算。",
                     instructor.scheduledTurn, currentTurn);
        instructor.scheduledTurn = InteractableInstructor::NoSchedule;
    }
    instructor.CommitNextTurn();
    return instructor.scheduledTurn;
}

Talk Forecast(const NightGameManager& night, int turn) {
    // A time is told only for a turn still ahead and within the night. On turn 5 of 12 that means
    // 6 to 12, and any other result is told as no further visit tonight.
    if (turn <= night.CurrentTurn() || turn > night.MaxTurns())
        return Npc("灯神：我看过了，危险今晚不会再来。", Relief);
    const std::string time = night.GetTurnTimeText(turn);
    Log::Info("[LampDangerArrivalWish] 教官预计在第 {0} 回合，{1} 到达。", turn, time);
    return Npc("灯神：让我看看今晚的命运。", "灯神：危险不是突然出现，只是你以前不知道它的时间。",
               "灯神：教官会在 " + time + " 到达，消息不会有错。");
}

}  // namespace

void LampDangerArrivalWish::Describe(Fields& fields) {
    LampWishComponent::Describe(fields);
    fields("choiceText", choiceText);
}

// An instructor already at the door does not prevent the offer, because Grant() has an answer for
// that case.
bool LampDangerArrivalWish::PrepareForOffer() {
    const NightGameManager* night = NightGameManager::Instance;
    return night && night->Instructor() && !night->Instructor()->IsGoneForeverByGenie();
}

Talk LampDangerArrivalWish::Grant() {
    const NightGameManager* night = NightGameManager::Instance;
    if (!night) return Npc("灯神：今晚的时间似乎停止了。");
    InteractableInstructor* instructor = night->Instructor();
    if (!instructor) return Npc("灯神：危险不在今晚的命运名单里。");
    if (instructor->IsGoneForeverByGenie()) return Npc("灯神：那份危险已经被愿望抹去了，教官今晚不会再来。", Relief);
    if (IsInstructorOutside()) return Npc("灯神：危险已经来了，就在你的门外。", "灯神：小声一点，他听得见。");
    return Forecast(*night, CommitArrivalTurn(*instructor, night->CurrentTurn()));
}

}  // namespace afterhours
