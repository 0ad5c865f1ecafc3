#pragma once

#include "game/night/room/BrightnessPulse.h"
#include "game/night/room/InteractableItem.h"

namespace afterhours {

class AudioClip;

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
    void TakePointer(bool takes);

    BrightnessPulse blink;
    Ref<AudioClip> answerSound;

    bool highlightOn = false;
};

}  // namespace afterhours
