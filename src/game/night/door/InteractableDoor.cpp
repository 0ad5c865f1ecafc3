#include "game/night/door/InteractableDoor.h"

#include "engine/audio/AudioClip.h"
#include "engine/ui/Graphic.h"
#include "game/night/door/TurnEventManager.h"
#include "game/night/room/InteractableItemVisual.h"
#include "game/settings/AudioManager.h"

namespace afterhours {

void InteractableDoor::Describe(Fields& fields) {
    InteractableItem::Describe(fields);
    fields("blinkTarget", blinkTarget)("brightnessBlinkMaterial", brightnessBlinkMaterial)("blinkSpeed", blinkSpeed);
    fields("blinkMinBrightness", blinkMinBrightness)("blinkMaxBrightness", blinkMaxBrightness);
    fields("answerSound", answerSound);
}

void InteractableDoor::OnCreated() {
    InteractableItem::OnCreated();
    isInteractable = false;
    PrepareBlink();
}

void InteractableDoor::OnClick() {
    AudioManager::PlaySFX(answerSound);
    if (TurnEventManager::Instance) TurnEventManager::Instance->OnDoorClicked();
}

void InteractableDoor::OnHoverEnter() {
    StopBlink(false);
}

void InteractableDoor::OnHoverExit() {
    if (highlightOn) StartBlink();
}

void InteractableDoor::SetInteractable(bool interactable) {
    isInteractable = interactable;
    Log::Info("[InteractableDoor] SetInteractable → {0}", interactable);
}

void InteractableDoor::StartHighlight() {
    highlightOn = true;
    if (visual) visual->SetHighlight(false);
    StartBlink();
}

void InteractableDoor::StopHighlight() {
    highlightOn = false;
    StopBlink(true);
    if (visual) visual->SetHighlight(false);
}

void InteractableDoor::PrepareBlink() {
    if (!blinkTarget && visual) blinkTarget = visual->Owner().GetInChildren<Graphic>(Inactive::Include);
    if (!blinkTarget) blinkTarget = Owner().GetInChildren<Graphic>(Inactive::Include);
    if (!blinkTarget || !brightnessBlinkMaterial) return;
    defaultBlinkMaterial = blinkTarget->material;
    runtimeBrightnessBlinkMaterial = brightnessBlinkMaterial->Copy();
    runtimeBrightnessBlinkMaterial->SetName(brightnessBlinkMaterial->Name() + " (Runtime)");
    StopBlink(false);
}

void InteractableDoor::StartBlink() {
    Material* blink = runtimeBrightnessBlinkMaterial.get();
    if (!blink || !blinkTarget) return;
    blink->SetFloat("_MinBrightness", blinkMinBrightness);
    blink->SetFloat("_MaxBrightness", blinkMaxBrightness);
    blink->SetFloat("_BlinkSpeed", blinkSpeed);
    blink->SetFloat("_BlinkEnabled", 1);
    blinkTarget->material = blink;
}

void InteractableDoor::StopBlink(bool restoreMaterial) {
    Material* blink = runtimeBrightnessBlinkMaterial.get();
    if (!blink || !blinkTarget) return;
    blink->SetFloat("_BlinkEnabled", 0);
    if (restoreMaterial && blinkTarget->material == blink) blinkTarget->material = defaultBlinkMaterial;
}

}  // namespace afterhours
