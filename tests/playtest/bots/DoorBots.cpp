// Test players who answer the night's door, whoever the seed sends. They leave everyone in the hall at a raid.

#include "engine/core/Json.h"
#include "engine/scene/Scene.h"
#include "game/night/NightGameManager.h"
#include "game/night/door/TurnEventManager.h"
#include "game/night/students/InteractableStudent.h"
#include "game/threats/instructor/InteractableInstructor.h"
#include "game/threats/sweeper/InteractableSkarrow.h"
#include "playtest/Playtest.h"

namespace afterhours {
namespace {

enum class Pick { First, Last };

constexpr float LongestVisit = 300;

TurnEventManager& Door() {
    return *TurnEventManager::Instance;
}

void TryChoice(Playtest& player, Pick pick) {
    const SceneObject* any = FindObjectWithTag("Choice");
    if (!any) return;
    const auto choices = any->Parent()->Children();
    player.TryTap(Target::Of(pick == Pick::First ? choices.front() : choices.back()));
}

void AwaitDoor(Playtest& player) {
    player.Await("the door", [] { return Door().IsDoorReady() && Target::Named("Door").TapPoint(); });
}

// Opens the door and sees out whatever comes of it.
void Answer(Playtest& player, Pick pick) {
    player.Tap(Target::Named("Door"));
    const auto playOn = [&] {
        TryChoice(player, pick);
        if (!player.TryTap(Target::Tagged("Continue"))) player.TryTap(Target::Named("ConfirmHide"));
        return Door().IsDoorReady();
    };
    player.Await("the visit to end", playOn, LongestVisit);
}

void AnswerKnocks(Playtest& player) {
    for (AwaitDoor(player); Door().HasPendingCharacter(); AwaitDoor(player)) Answer(player, Pick::First);
}

void EndTurn(Playtest& player) {
    const int turn = NightGameManager::Instance->CurrentTurn();
    for (AwaitDoor(player); NightGameManager::Instance->CurrentTurn() == turn; AwaitDoor(player)) {
        Answer(player, Pick::First);
    }
}

// Answers the door, giving students the one answer, until `hasWorked` holds for one of them. Gives that student.
InteractableStudent& AnswerStudentsUntil(Playtest& player, Pick pick,
                                         const std::function<bool(const InteractableStudent&)>& hasWorked) {
    while (true) {
        AwaitDoor(player);
        auto* student = dynamic_cast<InteractableStudent*>(Door().PendingCharacter());
        Answer(player, student ? pick : Pick::First);
        if (student && hasWorked(*student)) return *student;
    }
}

// It ends looking at the newcomer.
void LetSomeoneIn(Playtest& player) {
    const auto& student = AnswerStudentsUntil(player, Pick::First, &InteractableStudent::IsActive);
    constexpr int MostViews = 10;
    for (int view = 0; view < MostViews; ++view) {
        if (player.Within(1, [&] { return Target::Of(student).TapPoint().has_value(); })) return;
        player.Tap(Target::Named("NextView"));
    }
    throw PlaytestFailure(student.itemName + " was let in but is in no view");
}

void TurnSomeoneAway(Playtest& player) {
    AnswerStudentsUntil(player, Pick::Last, [&](const InteractableStudent& student) {
        return !student.IsActive() && player.CountInLog(student.itemName + " 被拒绝进门") > 0;
    });
}

void AnswerButAdmitNobody(Playtest& player) {
    Answer(player, dynamic_cast<InteractableStudent*>(Door().PendingCharacter()) ? Pick::Last : Pick::First);
}

void RefuseKnocks(Playtest& player) {
    for (AwaitDoor(player); Door().HasPendingCharacter(); AwaitDoor(player)) AnswerButAdmitNobody(player);
}

// It ends with the visitor's knock unanswered.
template <class Visitor>
void TurnAwayUntil(Playtest& player) {
    for (AwaitDoor(player); !dynamic_cast<Visitor*>(Door().PendingCharacter()); AwaitDoor(player)) {
        AnswerButAdmitNobody(player);
    }
}

// From a room talk's menu.
void LeaveTalk(Playtest& player) {
    TryChoice(player, Pick::Last);
    player.Await("the talk to close", [] { return !Target::Tagged("Talk").IsVisible(); });
}

// Saves by hand into the first free slot of a new run, and fails unless the loaded night is the saved one.
void SaveRestartAndLoad(Playtest& player) {
    const auto state = [] { return Json::Compact(NightGameManager::Instance->CaptureNightGameState()); };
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
    {"answer-knocks", AnswerKnocks},
    {"end-turn", EndTurn},
    {"let-someone-in", LetSomeoneIn},
    {"turn-someone-away", TurnSomeoneAway},
    {"turn-away-until-instructor", TurnAwayUntil<InteractableInstructor>},
    {"turn-away-until-sweeper", TurnAwayUntil<InteractableSkarrow>},
    {"refuse-knocks", RefuseKnocks},
    {"leave-talk", LeaveTalk},
};

}  // namespace
}  // namespace afterhours
