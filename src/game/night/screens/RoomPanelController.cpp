/*
 * Moves between the views of a place, by arrows, index or name, with currentIndex as the single
 * record of which one is in front. GoToRoom starts a fading Transition, while JumpToRoomImmediate
 * changes the view on the spot. Both go through ForceCleanState, which stops a running fade and
 * rebuilds the views and arrows from currentIndex and the visibility flags, so a new move starts
 * from a settled state.
 */
#include "game/night/screens/RoomPanelController.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/night/room/InteractableItem.h"

namespace afterhours {

void RoomPanelController::Describe(Fields& fields) {
    fields("viewport", viewport)("prevButton", prevButton)("nextButton", nextButton);
    fields("roomPanelCanvas", roomPanelCanvas)("rooms", rooms)("roomNames", roomNames);
    fields("transitionMode", transitionMode)("androidForceSnapshot", androidForceSnapshot)("fadeCurve", fadeCurve);
    fields("snapshotImage", snapshotImage)("crossFadeDuration", crossFadeDuration)("fadeDarkness", fadeDarkness);
    fields("blackFadeImage", blackFadeImage)("blackFadeDuration", blackFadeDuration);
}

void RoomPanelController::OnCreated() {
    if (!roomPanelCanvas) roomPanelCanvas = Get<Canvas>();
    ResetBlackLayer();
}

void RoomPanelController::OnFirstFrame() {
    if (prevButton) prevButton->onClick.Subscribe(this, &RoomPanelController::GoPrev);
    if (nextButton) nextButton->onClick.Subscribe(this, &RoomPanelController::GoNext);
    Init();
    // Applies the flag again because it may have been set before the first frame, and Init does
    // not touch the canvas.
    SetRoomPanelVisible(roomPanelVisible);
}

// The position in roomNames is used as an index into rooms, so the two lists must keep the same
// order. Of two equal names the first wins.
int RoomPanelController::FindRoomIndex(const std::string& roomName) const {
    const auto found = std::ranges::find(roomNames, roomName);
    return found == roomNames.end() ? -1 : static_cast<int>(found - roomNames.begin());
}

int RoomPanelController::IndexOfRoomHolding(const SceneObject& object) const {
    const auto found = std::ranges::find_if(rooms, [&](const auto& room) { return room && object.IsWithin(room); });
    return found == rooms.end() ? -1 : static_cast<int>(found - rooms.begin());
}

void RoomPanelController::Init() {
    JumpToRoomImmediate(0);
}

// Out-of-range numbers go to the nearest end: with three rooms, 7 becomes 2 and -1 becomes 0.
// While the panel is hidden Transition leaves at once and the view stays, so use
// JumpToRoomImmediate then.
void RoomPanelController::GoToRoom(int index) {
    if (rooms.empty()) return;
    index = Clamp(index, 0, RoomCount() - 1);
    if (index == currentIndex) return;
    LetGoOfCurrentRoom();
    ForceCleanState();
    fade = StartRoutine(Transition(index));
}

void RoomPanelController::GoToRoom(const std::string& roomName) {
    const int index = FindRoomIndex(roomName);
    if (index >= 0) GoToRoom(index);
}

void RoomPanelController::Step(int direction) {
    // Adding RoomCount keeps the left side from going negative. With three rooms, a step back from
    // 0 gives (0 - 1 + 3) % 3 = 2, and a step on from 2 gives 6 % 3 = 0.
    if (MayNavigate() && RoomCount() > 1) GoToRoom((currentIndex + direction + RoomCount()) % RoomCount());
}

void RoomPanelController::JumpToRoomImmediate(int index) {
    if (rooms.empty()) return ForceCleanState();
    index = Clamp(index, 0, RoomCount() - 1);
    // Must run before currentIndex changes, since it works on the room that index names.
    if (index != currentIndex) LetGoOfCurrentRoom();
    currentIndex = index;
    ForceCleanState();
}

void RoomPanelController::JumpToRoomImmediate(const std::string& roomName) {
    const int index = FindRoomIndex(roomName);
    if (index < 0) return Log::Warning("[RoomPanelController] JumpToRoomImmediate 失败：找不到房间 {0}", roomName);
    JumpToRoomImmediate(index);
}

// The flag is stored first because both paths end in RefreshButtons, which reads it. Hiding in
// mid-fade settles on whichever view currentIndex names by then: the old one before the swap, the
// new one after it.
void RoomPanelController::SetRoomPanelVisible(bool visible) {
    roomPanelVisible = visible;
    if (roomPanelCanvas) roomPanelCanvas->SetEnabled(visible);
    if (!visible) return ForceCleanState();
    RefreshButtons();
}

void RoomPanelController::SetNavigationButtonsVisible(bool visible) {
    navigationButtonsVisible = visible;
    RefreshButtons();
}

// A student's card lies over the room's hints and so over the covers of a fade too: what the pointer was over in a view
// that goes lets go of it at once, before the cover darkens over it.
void RoomPanelController::LetGoOfCurrentRoom() {
    if (currentIndex >= RoomCount() || !rooms[currentIndex]) return;
    for (InteractableItem* item : rooms[currentIndex]->GetAllInChildren<InteractableItem>()) item->HandlePointerExit();
}

void RoomPanelController::ForceCleanState() {
    // Stopped before anything is reset, so the old fade cannot darken the layer or swap the view
    // again.
    fade.Stop();
    ResetBlackLayer();
    ShowCurrentRoom(true);
    RefreshButtons();
}

void RoomPanelController::ShowCurrentRoom(bool takesInput) {
    for (int index = 0; index < RoomCount(); ++index) {
        if (!rooms[index]) continue;
        auto& group = rooms[index]->GetOrAdd<CanvasGroup>();
        group.alpha = index == currentIndex ? 1 : 0;
        group.interactable = index == currentIndex && takesInput;
        // Hidden views stay active, so they must give up the pointer or they could catch taps
        // meant for the one shown.
        group.blocksPointer = index == currentIndex;
        rooms[index]->SetActive(true);
    }
}

// Arrows vanish when navigation is not allowed; with a single room they stay visible but cannot be
// pressed.
void RoomPanelController::RefreshButtons() {
    SetActive(prevButton, MayNavigate());
    SetActive(nextButton, MayNavigate());
    SetButtonsInteractable(MayNavigate() && RoomCount() > 1);
}

void RoomPanelController::SetButtonsInteractable(bool interactable) {
    if (prevButton) prevButton->interactable = interactable;
    if (nextButton) nextButton->interactable = interactable;
}

}  // namespace afterhours
