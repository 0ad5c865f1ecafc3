#pragma once

#include "game/night/effects/StudentEffect.h"

namespace afterhours {

// When its student leaves, some room-mates go along. They may knock again.
class LeaveCompanionEffect : public StudentEffect {
public:
    void Describe(Fields& fields) override;
    std::string GetEffectDescription() const override;
    void OnLeaveRoom() override;

    void MarkVoluntaryLeave() { isVoluntary = true; }

    int companionCount = 1;
    bool onlyVoluntary = true;

private:
    bool isVoluntary = false;
};

}  // namespace afterhours
