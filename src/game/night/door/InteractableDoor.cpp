/*
 * Turns a click on the door into an answer for the door loop, and makes the door blink while
 * someone waits. Clicks count only after SetInteractable has let the pointer through. highlightOn
 * remembers that blinking is wanted, so hovering can pause it and leaving can resume it.
 */
#include "game/night/door/InteractableDoor.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "game/night/door/TurnEventManager.h"
#include "game/night/room/InteractableItemVisual.h"
#include "game/settings/AudioManager.h"

namespace afterhours {

void InteractableDoor::Describe(Fields& fields) {
    InteractableItem::Describe(fields);
    blink.Describe(fields);
    fields("answerSound", answerSound);
}

void InteractableDoor::OnCreated() {
    InteractableItem::OnCreated();
    // The door starts closed to the pointer until SetInteractable opens it.
    TakePointer(false);
    blink.Prepare(visual ? visual->Owner() : Owner());
}

void InteractableDoor::OnClick() {
    AudioManager::PlaySFX(answerSound);
    if (TurnEventManager::Instance) TurnEventManager::Instance->OnDoorClicked();
}

void InteractableDoor::OnHoverEnter() {
    // highlightOn stays set, which lets OnHoverExit start the blinking again.
    blink.Stop(false);
}

void InteractableDoor::OnHoverExit() {
    if (highlightOn) blink.Start();
}

void InteractableDoor::SetInteractable(bool interactable) {
    TakePointer(interactable);
    Log::Info("[InteractableDoor] SetInteractable → {0}", interactable);
}

// A pointer that already rests on the door then enters it as it becomes ready.
void InteractableDoor::TakePointer(bool takes) {
    isInteractable = takes;
    if (visual) visual->Owner().GetOrAdd<CanvasGroup>().blocksPointer = takes;
}

void InteractableDoor::StartHighlight() {
    highlightOn = true;
    // The visual's own highlight is turned off so that it does not mix with the blinking.
    if (visual) visual->SetHighlight(false);
    blink.Start();
}

void InteractableDoor::StopHighlight() {
    // Cleared as well as stopping the blink; otherwise the next hover exit would start it again.
    highlightOn = false;
    blink.Stop(true);
    if (visual) visual->SetHighlight(false);
}

}  // namespace afterhours
