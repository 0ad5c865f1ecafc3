/*
 * Keeps one of three full-screen canvases in front: the room, the door dialogue or the hiding
 * view. Requests for them meet in SwitchTo, which restarts a single routine: CrossFade lets the
 * frame finish, takes a picture of it, swaps the canvases with ShowOnly, tells the caller, and
 * fades the picture away. The room's dialogue canvas and the sweeper's lie outside that choice and
 * are turned on directly. SetCanvas also passes the room canvas's visibility on to
 * RoomPanelController.
 */
#include "game/night/screens/NightGameUIManager.h"

#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/night/NightGameManager.h"
#include "game/night/screens/RoomPanelController.h"
#include "game/night/screens/SnapshotFade.h"
#include "game/run/GameFlowManager.h"
#include "game/run/MainUIManager.h"

namespace afterhours {

void NightGameUIManager::Describe(Fields& fields) {
    UIManagerBase::Describe(fields);
    fields("roomPanelCanvasGroup", roomPanelCanvasGroup)("hideRoomPanelCanvasGroup", hideRoomPanelCanvasGroup);
    fields("dialogueCanvasGroup", dialogueCanvasGroup)("roomDialogueCanvasGroup", roomDialogueCanvasGroup);
    fields("sweeperCinematicCanvasGroup", sweeperCinematicCanvasGroup)("roomPanelController", roomPanelController);
    fields("sweeperIntrusionTargetRoomName", sweeperIntrusionTargetRoomName);
    fields("transitionSnapshot", transitionSnapshot)("transitionDuration", transitionDuration);
    fields("transitionCurve", transitionCurve)("fadeDarkness", fadeDarkness);
    fields("permanentTimeText", permanentTimeText)("permanentTimePanel", permanentTimePanel)("roomControls",
                                                                                             roomControls);
    fields("blackOverlay", blackOverlay)("transitionTimeText", transitionTimeText)("turnDetailText", turnDetailText);
    fields("blackFadeDuration", blackFadeDuration)("timeAnimDuration", timeAnimDuration);
    fields("postTimeHoldDuration", postTimeHoldDuration)("holdPerFurtherLine", holdPerFurtherLine);
}

void NightGameUIManager::OnCreated() {
    if (!ClaimInstance()) return;
    // With no panel set, hiding the clock falls back to the label's own object.
    if (!permanentTimePanel && permanentTimeText) permanentTimePanel = &permanentTimeText->Owner();
    if (!roomPanelController) roomPanelController = FindFirst<RoomPanelController>(Inactive::Include);
}

void NightGameUIManager::OnDestroyed() {
    hidingHudHold.reset();
    cinematicHudHold.reset();
    UIManagerBase::OnDestroyed();
}

// Takes the room panel's starting state from the scene: it counts as visible only if its canvas is
// active and its alpha is above zero. An active canvas with alpha 0 therefore starts as hidden,
// with its arrows off.
void NightGameUIManager::Initialize() {
    if (roomPanelController && roomPanelCanvasGroup) {
        roomPanelController->SetRoomPanelVisible(roomPanelCanvasGroup->alpha > 0 &&
                                                 roomPanelCanvasGroup->Owner().IsActive());
    }
    SetActive(sweeperCinematicCanvasGroup, false);
    RefreshPermanentTimeText();
}

void NightGameUIManager::SwitchTo(CanvasGroup* target, Callback onCovered) {
    // A save in the middle of a raid would lose the raid, so there is no HUD while the students hide.
    hidingHudHold.reset();
    // The test for a target matters when hideRoomPanelCanvasGroup is unset: a null target would
    // otherwise equal it and take the hold. The hold begins with the request, not with the swap at
    // the end of the frame.
    if (target && target == hideRoomPanelCanvasGroup) hidingHudHold.emplace();
    RestartRoutine(canvasTransition, CrossFade(target, std::move(onCovered)));
}

// The order matters: the picture is taken while the old canvas is still on screen, and the swap
// and onCovered happen behind it. So onCovered marks the moment of the swap, not the end of the
// fade, which by default runs another 0.35 seconds. With no transitionSnapshot the swap still
// happens and onCovered is still called, just without a fade.
Routine NightGameUIManager::CrossFade(Ref<CanvasGroup> target, Callback onCovered) {
    co_await EndOfFrame();
    std::optional<SnapshotFade> snapshot;
    if (transitionSnapshot) snapshot.emplace(*transitionSnapshot);
    ShowOnly(target);
    Notify(onCovered);
    if (!snapshot) co_return;
    co_await Animate(transitionDuration, [&](float t) { snapshot->SetProgress(t, transitionCurve, fadeDarkness); });
}

// A null target hides all three.
void NightGameUIManager::ShowOnly(const CanvasGroup* target) {
    for (CanvasGroup* group : {roomPanelCanvasGroup, dialogueCanvasGroup, hideRoomPanelCanvasGroup}) {
        SetCanvas(group, group == target);
    }
}

void NightGameUIManager::ShowRoomPanelCanvas(Callback onCovered) {
    SwitchTo(roomPanelCanvasGroup, std::move(onCovered));
}

void NightGameUIManager::ShowHideRoomPanelCanvas(Callback onCovered) {
    SwitchTo(hideRoomPanelCanvasGroup, std::move(onCovered));
}

// For the room there is no routine to wait for: onCovered has already run when this returns. For
// the door it comes later, from CrossFade.
void NightGameUIManager::ShowDialogueCanvas(bool isRoom, Callback onCovered) {
    if (!isRoom) return SwitchTo(dialogueCanvasGroup, std::move(onCovered));
    SetCanvas(roomDialogueCanvasGroup, true);
    Notify(onCovered);
}

void NightGameUIManager::HideDialogueCanvas(bool isRoom, Callback onCovered) {
    // The door dialogue is not hidden by itself; it closes by switching to the room canvas,
    // whatever was in front before it.
    if (!isRoom) return ShowRoomPanelCanvas(std::move(onCovered));
    SetCanvas(roomDialogueCanvasGroup, false);
    Notify(onCovered);
}

void NightGameUIManager::SetCanvas(CanvasGroup* group, bool visible) {
    if (!group) return;
    group->SetShown(visible);
    // Hiding the room canvas must reach the controller, which then stops a running fade between
    // views and clears its cover.
    if (group == roomPanelCanvasGroup && roomPanelController) roomPanelController->SetRoomPanelVisible(visible);
}

void NightGameUIManager::ShowSweeperCinematicCanvas() {
    if (!sweeperCinematicCanvasGroup) return;
    cinematicHudHold.emplace();
    // Initialize turned this object off, so raising the group alone would not bring it back.
    sweeperCinematicCanvasGroup->Owner().SetActive(true);
    sweeperCinematicCanvasGroup->SetShown(true);
    // Set after SetShown so that it has the last word: the cinematic takes no input.
    sweeperCinematicCanvasGroup->interactable = false;
}

void NightGameUIManager::SetCinematicExtraUIVisible(bool visible) {
    if (MainUIManager::Instance) MainUIManager::Instance->SetHUDVisible(visible);
    if (roomPanelController) roomPanelController->SetNavigationButtonsVisible(visible);
    SetActive(roomControls, visible);
    SetPermanentTimeTextVisible(visible);
}

void NightGameUIManager::RefreshPermanentTimeText() {
    if (permanentTimeText) permanentTimeText->text = NightGameManager::GetCurrentTimeTextSafe();
}

void NightGameUIManager::SetTimeText(int minutes) {
    if (permanentTimeText) permanentTimeText->text = NightGameManager::FormatTime(minutes);
}

void NightGameUIManager::SetPermanentTimeTextByTurn(int turn) {
    // Without a night manager the clock shows minute 0.
    SetTimeText(NightGameManager::Instance ? NightGameManager::Instance->GetTurnMinutes(turn) : 0);
}

void NightGameUIManager::SetPermanentTimeTextVisible(bool visible) {
    SetActive(permanentTimePanel, visible);
}

// True when there is no GameFlowManager, as nothing can be playing then. That is why
// PlayOverlayDialogueWithTransition checks for the manager again before it uses it.
bool NightGameUIManager::CanPlayOverlayDialogue() const {
    if (NightGameManager::Instance && NightGameManager::Instance->IsEndingLocked()) return false;
    return !GameFlowManager::Instance || !GameFlowManager::Instance->InOverlayDialogue();
}

void NightGameUIManager::PlayOverlayDialogueWithTransition(NodeGraphComponent* graph) {
    if (!graph) return Log::Warning("<color=yellow>[NightGameUI]</color> 无法播放空的叠加剧情。");
    if (!CanPlayOverlayDialogue()) return Log::Warning("<color=yellow>[NightGameUI]</color> 已有叠加剧情正在执行。");
    if (!GameFlowManager::Instance) {
        return Log::Error("<color=red>[NightGameUI]</color> GameFlowManager.Instance 为空，无法播放叠加剧情。");
    }
    GameFlowManager::Instance->PlayOverlayDialogue(graph);
}

}  // namespace afterhours
