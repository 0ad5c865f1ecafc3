// Test players who answer the night's door, whoever the seed sends. They leave everyone in the hall at a raid.

#include "engine/core/Json.h"
#include "game/night/NightGameManager.h"
#include "game/night/door/TurnEventManager.h"
#include "game/night/students/InteractableStudent.h"
#include "game/threats/instructor/InteractableInstructor.h"
#include "game/threats/sweeper/InteractableSkarrow.h"
#include "playtest/bots/Moves.h"

namespace afterhours {
namespace {

using namespace moves;

InteractableStudent* StudentAtDoor() {
    return dynamic_cast<InteractableStudent*>(Door().PendingCharacter());
}

// Whoever is no student gets the first answer.
void AnswerWhile(Playtest& player, const Answers& toStudents, const std::function<bool()>& goesOn) {
    for (AwaitDoor(player); goesOn(); AwaitDoor(player)) OpenDoor(player, StudentAtDoor() ? toStudents : Answers());
}

Bot::Play AnswerKnocks(Answers toStudents) {
    return [=](Playtest& player) { AnswerWhile(player, toStudents, [] { return Door().HasPendingCharacter(); }); };
}

void EndTurn(Playtest& player) {
    AnswerWhile(player, Welcome(), [turn = Night().CurrentTurn()] { return Night().CurrentTurn() == turn; });
}

// Gives the student for whom `hasWorked` holds after the answer.
InteractableStudent& AnswerStudentsUntil(Playtest& player, const Answers& answers,
                                         const std::function<bool(const InteractableStudent&)>& hasWorked) {
    InteractableStudent* last = nullptr;
    AnswerWhile(player, answers, [&] {
        if (last && hasWorked(*last)) return false;
        last = StudentAtDoor();
        return true;
    });
    return *last;
}

// It ends looking at the newcomer.
void LetSomeoneIn(Playtest& player) {
    TurnTo(player, AnswerStudentsUntil(player, Welcome(), &InteractableStudent::IsActive));
}

void TurnSomeoneAway(Playtest& player) {
    AnswerStudentsUntil(player, Refusal(), [&](const InteractableStudent& student) {
        return !student.IsActive() && player.CountInLog(student.itemName + " 被拒绝进门") > 0;
    });
}

// It ends with the visitor's knock unanswered.
template <class Visitor>
void TurnAwayUntil(Playtest& player) {
    AnswerWhile(player, Refusal(), [] { return !dynamic_cast<Visitor*>(Door().PendingCharacter()); });
}

void HitGluvane(Playtest& player) {
    TapStudent(player, *Ref(Night().FindStudentByName("蔺渡舟")));
}

// Saves by hand into the first free slot of a new run, and fails unless the loaded night is the saved one.
void SaveRestartAndLoad(Playtest& player) {
    const auto state = [] { return Json::Compact(Night().CaptureNightGameState()); };
    const std::string saved = state();
    player.Run(R"(tap @Save
                  tap @SaveToFreeSlot
                  restart
                  tap @CloseNotice
                  tap @Load
                  tap @Slots/Slot1
                  tap @UseSave
                  see log "存档恢复完成"
                  see not scene LoadingScene)");
    if (state() != saved) throw PlaytestFailure("the night was saved as\n" + saved + "\nand loaded as\n" + state());
}

const Bot Bots[] = {
    {"save-restart-and-load", SaveRestartAndLoad},
    {"answer-knocks", AnswerKnocks(Welcome())},
    {"end-turn", EndTurn},
    {"let-someone-in", LetSomeoneIn},
    {"turn-someone-away", TurnSomeoneAway},
    {"turn-away-until-instructor", TurnAwayUntil<InteractableInstructor>},
    {"turn-away-until-sweeper", TurnAwayUntil<InteractableSkarrow>},
    {"refuse-knocks", AnswerKnocks(Refusal())},
    {"hit-gluvane", HitGluvane},
    {"leave-talk", LeaveTalk},
};

}  // namespace
}  // namespace afterhours
