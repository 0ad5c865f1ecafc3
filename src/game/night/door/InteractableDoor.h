#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "game/night/room/InteractableItem.h"

namespace afterhours {

class AudioClip;
class Graphic;

// The room's door. It pulses while it wants opening, and hands the click to the door loop.
class InteractableDoor final : public InteractableItem {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnClick() override;
    void OnHoverEnter() override;
    void OnHoverExit() override;

    void SetInteractable(bool interactable);
    void StartHighlight();
    void StopHighlight();

private:
    void PrepareBlink();
    void StartBlink();
    void StopBlink(bool restoreMaterial);

    Ref<Graphic> blinkTarget;
    Ref<Material> brightnessBlinkMaterial;
    float blinkMinBrightness = 0.75f;
    float blinkMaxBrightness = 1.6f;
    float blinkSpeed = 2;
    Ref<AudioClip> answerSound;

    std::unique_ptr<Material> runtimeBrightnessBlinkMaterial;
    Ref<Material> defaultBlinkMaterial;
    bool highlightOn = false;
};

}  // namespace afterhours
