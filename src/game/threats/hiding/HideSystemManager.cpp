/*
 * Runs a search of the hiding places, from the placing of the students' portraits to the report of
 * who was caught. StartHideSequence keeps the caller's callback and sets out the portraits, and
 * the confirm button then starts the search routine. That follows one SearchPlan, either with the
 * instructor's avatar or, without one, at once. The caught students gather in caughtStudents until
 * FinishSequence clears the portraits away and passes the list on.
 */
#include "game/threats/hiding/HideSystemManager.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Ranges.h"
#include "engine/core/Strings.h"
#include "engine/scene/Transform.h"
#include "engine/ui/IfPresent.h"
#include "game/cast/Morrick.h"
#include "game/night/GameEventBus.h"
#include "game/night/NightGameManager.h"
#include "game/night/screens/NightGameUIManager.h"
#include "game/night/students/DraggableStudent.h"
#include "game/progress/GameStatsTracker.h"
#include "game/run/GameFlowManager.h"
#include "game/settings/AudioManager.h"
#include "game/threats/hiding/DrellanCrashDrop.h"
#include "game/threats/hiding/HelicopterEntrance.h"
#include "game/threats/hiding/HidingSpot.h"
#include "game/threats/hiding/InstructorAvatarController.h"
#include "game/threats/hiding/SearchPlan.h"

namespace afterhours {

void HideSystemManager::Describe(Fields& fields) {
    fields("hallSpot", hallSpot)("hidingSpots", hidingSpots)("myBehindSpot", myBehindSpot);
    fields("helicopterSpot", helicopterSpot)("helicopterAnimator", helicopterAnimator)("crashDrop", crashDrop);
    fields("confirmButton", confirmButton)("placingPrompt", placingPrompt);
    fields("instructorAvatar", instructorAvatar)("instructorEntryTarget", instructorEntryTarget);
    fields("searchCount", searchCount)("catchSound", catchSound);
}

void HideSystemManager::OnCreated() {
    // A second instance returns before it connects the button, so a click is not handled twice.
    if (Instance) return Log::Warning("[HideSystem] Awake：检测到重复实例，本实例将被忽略");
    Instance = this;
    // Authored spots take precedence; they are collected only when none are listed.
    if (hidingSpots.empty()) CollectFixedSpots();
    if (helicopterSpot && !helicopterAnimator) {
        helicopterAnimator = helicopterSpot->Owner().GetInChildren<HelicopterEntrance>(Inactive::Include);
    }
    WhenClicked(confirmButton, this, &HideSystemManager::ConfirmHide);
    ResetHelicopter();
    SyncMyBehindSpotState();
}

void HideSystemManager::StartHideSequence(OnSearched onComplete) {
    // Refusing here also protects the callback and the list of caught students of the running
    // sequence.
    if (IsSequenceRunning()) return Log::Warning("[HideSystem] 躲藏流程已经运行，忽略重复启动。");
    onSearched = std::move(onComplete);
    caughtStudents.clear();
    ResetHelicopter();
    SyncMyBehindSpotState();
    EnterPhase(Phase::Placing);

    if (NightGameUIManager::Instance) NightGameUIManager::Instance->ShowHideRoomPanelCanvas();
    GameEventBus::Publish(HideSequenceStartEvent{});
    BuildPortraits();
}

// The button and the prompt follow the phase, so a phase set without this method would leave them
// out of step.
void HideSystemManager::EnterPhase(Phase next) {
    phase = next;
    SetInteractable(confirmButton, phase == Phase::Placing);
    SetActive(placingPrompt, phase == Phase::Placing);
}

void HideSystemManager::BuildPortraits() {
    const NightGameManager* night = NightGameManager::Instance;
    if (!night) return Log::Error("[HideSystem] NightGameManager.Instance.activeStudents 不可用，无法生成拖拽学生。");

    // Null when no such student is registered or he is of another class; the exemption then rests
    // on the chosen roommate alone.
    const auto* morrick = dynamic_cast<const Morrick*>(night->FindRegisteredStudentByName("领桨"));
    for (InteractableStudent* student : night->ActiveStudents()) {
        if (!student->draggableStudent || !hallSpot) continue;
        if (IsSearchExemptRoommate(student, morrick)) {
            Log::Info("[HideSystem] {0} 是受保护室友，不生成到抓捕环节。", student->itemName);
        } else {
            AddPortrait(*student);
        }
    }
}

bool HideSystemManager::IsSearchExemptRoommate(const InteractableStudent* student, const Morrick* morrick) {
    // A null student counts as exempt, so he gets no portrait.
    if (!student || (morrick && morrick->BribedRoommate() == student)) return true;
    if (!GameFlowManager::Instance) return false;
    const std::string& chosen = GameFlowManager::Instance->ChosenRoommate();
    // A blank choice must match nobody. Otherwise either the object's name or the item's name will
    // do, in any case.
    return !IsBlank(chosen) &&
           (EqualsIgnoringCase(chosen, student->ObjectName()) || EqualsIgnoringCase(chosen, student->itemName));
}

void HideSystemManager::AddPortrait(InteractableStudent& student) {
    DraggableStudent& portrait = *Instantiate(student.draggableStudent, hallSpot->StudentContainer());
    portrait.Owner().SetName(student.itemName + "的头像");
    portrait.studentRef = &student;
    // A student who cannot be assigned still gets a portrait and can be searched, but the player
    // cannot move it.
    portrait.SetDraggableState(!student.HasCapability(StudentCapability::CannotBeAssigned));
    SetActive(portrait, true);
    activeDraggables.emplace_back(&portrait);
    FirstPlaceFor(portrait)->Place(portrait);
}

HidingSpot* HideSystemManager::FirstPlaceFor(const DraggableStudent& portrait) const {
    if (!HasCapability(portrait, StudentCapability::AutoOccupiesSpot)) return hallSpot;
    std::vector<HidingSpot*> free = ShownSpots();
    std::erase_if(free, [&](const HidingSpot* spot) { return !spot->CanAccept(portrait); });
    // A portrait that picks its own spot gets a random one of those that accept it, and the hall
    // when none does.
    return free.empty() ? hallSpot.Get() : Random::Pick(free);
}

void HideSystemManager::ConfirmHide() {
    // The phase changes at once, so a second click ends here and cannot start a second routine.
    if (phase != Phase::Placing) return;
    EnterPhase(Phase::Searching);
    // Locking also puts back a portrait that another finger still holds, which would be in no spot to be searched.
    for (DraggableStudent* portrait : activeDraggables) {
        if (portrait) portrait->SetDraggableState(false);
    }
    GameEventBus::Publish(HideSequenceConfirmEvent{});
    StartRoutine(RunInstructorSequence());
}

Routine HideSystemManager::RunInstructorSequence() {
    // Built after the portraits are locked, so the placing that it records can no longer be
    // changed by dragging.
    const SearchPlan plan = SearchPlan::Build(hallSpot, ShownSpots(), searchCount);
    for (DraggableStudent* portrait : plan.frightened) portrait->StartTrembling();

    if (instructorAvatar) {
        CaughtStudents struck;
        co_await instructorAvatar->PlaySearchSequence(instructorEntryTarget, plan, &struck);
        // The students are caught together once the avatar's sequence is over, without the catch
        // sound.
        for (InteractableStudent* student : struck) CatchStudent(student, false);
    } else {
        SearchAtOnce(plan);
    }

    for (DraggableStudent* portrait : plan.frightened) {
        if (portrait) portrait->StopTrembling();
    }
    // FinishSequence resets the helicopter, which would cut short whatever it is still doing.
    co_await Until([this] { return !IsHelicopterBusy(); });
    FinishSequence();
}

void HideSystemManager::SearchAtOnce(const SearchPlan& plan) {
    const auto search = [this](const SearchPlan::Stop& stop) {
        for (DraggableStudent* victim : stop.victims) {
            // The spot lets go of the portrait first, and the portrait is destroyed last because
            // it holds the reference to its student.
            stop.spot->DetachStudentForSearch(victim);
            CatchStudent(victim->studentRef);
            Destroy(victim);
        }
    };
    if (plan.hall) search(*plan.hall);
    std::ranges::for_each(plan.walked, search);
}

void HideSystemManager::CatchStudent(InteractableStudent* student, bool playSound) {
    // A student already on the list is ignored, so he adds one to the statistics and leaves the
    // room once, however often he is reported.
    if (!student || Includes(caughtStudents, student)) return;
    if (playSound) AudioManager::PlaySFX(catchSound);
    if (GameStatsTracker::Instance) GameStatsTracker::Instance->ReportInstructorCaughtStudents(1);
    student->MarkCaughtByInstructor();
    caughtStudents.emplace_back(student);
    student->LeaveRoom();
}

void HideSystemManager::FinishSequence() {
    // The list is emptied before the loop, so activeDraggables holds no portrait that is being
    // destroyed.
    for (DraggableStudent* portrait : std::exchange(activeDraggables, {})) {
        if (portrait && portrait->currentSpot) portrait->currentSpot->DetachStudentForSearch(portrait);
        Destroy(portrait);
    }
    // Has to come before the drop is reset, since the reward depends on the thrown object still
    // being held.
    if (crashDrop) crashDrop->GiveDrellanCrashReward();
    ResetHelicopter();
    EnterPhase(Phase::Idle);
    // Called last, with the phase back at Idle and the stored callback already taken out, so that
    // a callback stored during the call is not wiped afterwards. It receives a copy because the
    // next StartHideSequence clears the list.
    Notify(std::exchange(onSearched, {}), CaughtStudents(caughtStudents));
}

}  // namespace afterhours
