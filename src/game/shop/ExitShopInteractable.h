#pragma once

#include "game/night/room/InteractableItem.h"

namespace afterhours {

class AudioClip;

// The shop's door. It ends the step, once: a second click before the loading screen covers it must not end the next.
class ExitShopInteractable final : public InteractableItem {
public:
    void Describe(Fields& fields) override;
    void OnClick() override;

private:
    bool closePurchasePanelOnClick = true;

    Ref<AudioClip> leaveSound;
    bool hasLeft = false;
};

}  // namespace afterhours
