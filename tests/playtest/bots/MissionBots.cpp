// Test players that pass the early evening until a mission, a delivery or the genie has come about.

#include "game/missions/FieldMissionManager.h"
#include "game/night/NightGameManager.h"
#include "game/night/door/TurnEventManager.h"
#include "game/night/students/InteractableStudent.h"
#include "game/progress/NewSaveSystem.h"
#include "game/threats/sweeper/InteractableSkarrow.h"
#include "playtest/Playtest.h"

namespace afterhours {
namespace {

using Goal = std::function<bool()>;

constexpr const char* Send = "派遣这位同学打野";
constexpr const char* SendNobody = "先不派人";
constexpr int FirstOfferTurn = 3;
constexpr int LastSafeTurn = 11;  // The sweeper comes on the next.
constexpr int LateTurn = 22;
constexpr int MostAttempts = 30;
constexpr int MostTaps = 3000;

Goal Shown(std::string text) {
    return [text] { return Target::Text(text).TapPoint().has_value(); };
}

int Turn() {
    return NightGameManager::Instance->CurrentTurn();
}

// Opens the door to everyone, gives the first answer to everything, and ends the turn when it is quiet.
void TapSomething(Playtest& player, const char* answerToOffer) {
    // Caught or lost on a mission, 锚叔 would bring the sweeper early.
    const InteractableStudent* tarvane = NightGameManager::Instance->FindRegisteredStudentByName("锚叔");
    if (tarvane->ActiveDialogueCanvas() && player.TryTap(Target::Text("拒绝"))) return;
    for (const Target& target : {Target::Text(answerToOffer), Target::Text(SendNobody), Target::Tagged("Choice"),
                                 Target::Named("ConfirmHide"), Target::Tagged("Continue")}) {
        if (player.TryTap(target)) return;
    }
    if (!TurnEventManager::Instance->IsDoorReady()) return;
    if (!player.TryTap(Target::Named("Door"))) player.TryTap(Target::Named("DoorHint"));
}

// False if the evening has gone by without it.
bool PlayUntil(Playtest& player, const Goal& goal, const char* answerToOffer, int lastTurn = LastSafeTurn) {
    for (int tap = 0; tap < MostTaps; ++tap) {
        player.Wait(0.5f);
        player.LetChoicesSettle();
        if (NightGameManager::Instance->IsEndingLocked() || Turn() > lastTurn) return false;
        if (goal()) return true;
        TapSomething(player, answerToOffer);
    }
    return false;
}

// For what depends on luck: tries again after each `startOver` until it has come about.
void Persist(const Goal& attempt, const std::function<void()>& startOver) {
    for (int left = MostAttempts; !attempt(); startOver()) {
        if (--left == 0) throw PlaytestFailure("no attempt has brought it");
    }
}

void RetryNights(Playtest& player, const Goal& playNight) {
    Persist(playNight, [&] {
        std::filesystem::remove_all(NewSaveSystem::SaveFolderPath());  // Scripts count on the slots of a first run.
        player.Restart();
        player.Run("tap @CloseNotice\ninclude common/start.play\nwait 3");
    });
}

// After bad luck it goes back to the save of common/save-and-reload.play.
void RetryFromSave(Playtest& player, const Goal& goal, const char* answerToOffer) {
    Persist([&] { return PlayUntil(player, goal, answerToOffer); }, [&] { player.Run("include common/reload.play"); });
}

// With the sweeper still far off, so that there is time for the mission.
const Bot offerWithTorch("offer-with-torch", [](Playtest& player) {
    const auto ready = [] { return Shown(Send)() && !NightGameManager::Instance->Sweeper()->IsActivated(); };
    RetryNights(player, [&] {
        player.Run(R"(console "手电筒 增加数量 1")");
        return PlayUntil(player, ready, SendNobody, FirstOfferTurn);
    });
});

const Bot nextTurn("next-turn", [](Playtest& player) {
    const auto arrived = [next = Turn() + 1] { return Turn() == next && TurnEventManager::Instance->IsDoorReady(); };
    if (!PlayUntil(player, arrived, SendNobody)) throw PlaytestFailure("the next turn has not come");
});

const Bot homecoming("homecoming", [](Playtest& player) {
    RetryFromSave(
        player, [] { return !FieldMissionManager::Instance->GetCurrentTurnHarvestHint().empty(); }, Send);
});

const Bot failedMission("failed-mission", [](Playtest& player) {
    const auto knocksAfterFailing = [] {
        const auto* student = dynamic_cast<InteractableStudent*>(TurnEventManager::Instance->PendingCharacter());
        return student && student->FieldMissionFailed();
    };
    RetryNights(player, [&] { return PlayUntil(player, knocksAfterFailing, Send, LateTurn); });
});

const Bot courier("courier", [](Playtest& player) { RetryFromSave(player, Shown("外卖到了"), SendNobody); });

const Bot genie("genie", [](Playtest& player) {
    RetryNights(player, [&] { return PlayUntil(player, Shown("我希望今晚见不到教官"), SendNobody); });
});

}  // namespace
}  // namespace afterhours
