/*
 * Tracks whether a room object is present and clickable, and passes pointer events on to its
 * visual and the subclass hooks. Presence is shown through the visual if there is one, otherwise
 * by switching the whole scene object on or off. Both flags are saved as JSON, and a restore goes
 * through Activate or Deactivate so that the display follows.
 */
#include "game/night/room/InteractableItem.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/night/room/InteractableItemVisual.h"
#include "game/night/screens/NightGameDialogueCanvas.h"

namespace afterhours {

void InteractableItem::BaseItemSaveState::Describe(Fields& fields) {
    fields("isActive", isActive)("isInteractable", isInteractable);
}

void InteractableItem::Describe(Fields& fields) {
    fields("itemGuid", itemGuid)("itemName", itemName)("visual", visual);
}

void InteractableItem::OnCreated() {
    // An authored visual is kept; otherwise inactive children are searched too, so a visual that
    // starts hidden is found.
    if (!visual) visual = Owner().GetInChildren<InteractableItemVisual>(Inactive::Include);
    if (visual) visual->BindOwner(this);
}

void InteractableItem::OnDisabled() {
    if (visual) visual->HandleHoverExit();
}

void InteractableItem::Initialize() {
    isActive = false;
    if (!visual) return;
    visual->HandleHoverExit();
    visual->Hide();
}

void InteractableItem::Activate() {
    isActive = true;
    if (!visual) return Owner().SetActive(true);
    visual->Show();
}

void InteractableItem::Deactivate() {
    isActive = false;
    if (!visual) return Owner().SetActive(false);
    visual->HandleHoverExit();
    visual->Hide();
}

void InteractableItem::HandlePointerClick() {
    if (!isInteractable) return;
    Log::Info("[InteractableItem] {0} HandlePointerClick invoked", ObjectName());
    OnClick();
}

void InteractableItem::HandlePointerEnter() {
    if (!isInteractable) return;
    if (visual) visual->HandleHoverEnter();
    OnHoverEnter();
}

void InteractableItem::HandlePointerExit() {
    // Unlike entering, this does not ask isInteractable: an object that stops being clickable
    // under the pointer must still lose its hover look.
    if (visual) visual->HandleHoverExit();
    OnHoverExit();
}

void InteractableItem::SetImage(const std::string& key, Picture* picture) {
    imageMap.Set(key, picture, ObjectName());
}

void InteractableItem::SetActiveDialogueCanvas(NightGameDialogueCanvas* canvas) {
    activeDialogueCanvas = canvas;
}

std::string InteractableItem::CaptureSaveState() const {
    return Json::Compact(CaptureBaseState());
}

void InteractableItem::RestoreSaveState(const std::string& text) {
    // An empty text keeps the current state.
    if (text.empty()) return;
    RestoreBaseState(Json::Read<BaseItemSaveState>(text));
}

void InteractableItem::RestoreBaseState(const BaseItemSaveState& state) {
    isInteractable = state.isInteractable;
    // Both calls are virtual, so a subclass's override runs on a restore too, with isInteractable
    // already set.
    if (state.isActive) {
        Activate();
    } else {
        Deactivate();
    }
}

}  // namespace afterhours
