#pragma once

#include "game/night/effects/StudentEffect.h"

namespace afterhours {

// Its student cannot be sent on a field mission.
class NoFieldMissionEffect : public StudentEffect {
public:
    void Describe(Fields& fields) override;
    std::string GetEffectDescription() const override;
    StudentCapability GetCapabilities() const override { return StudentCapability::CannotBeAssignedToFieldMission; }

    std::string reason = "他不能被派去打野";
};

}  // namespace afterhours
