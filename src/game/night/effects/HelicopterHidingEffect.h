#pragma once

#include "game/night/GameEvents.h"
#include "game/night/effects/StudentEffect.h"

namespace afterhours {

class HidingSpot;

// Its student calls in a helicopter as one more hiding spot. It is never searched, but it may crash.
class HelicopterHidingEffect : public StudentEffect {
public:
    void Describe(Fields& fields) override;
    std::string GetEffectDescription() const override;

    float crashChance = 0.25f;

private:
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void OnHideStart(HideSequenceStartEvent& event);
    void OnHideConfirm(HideSequenceConfirmEvent& event);

    Ref<HidingSpot> activeHelicopter;
};

}  // namespace afterhours
