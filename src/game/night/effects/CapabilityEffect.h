#pragma once

#include "game/night/effects/StudentEffect.h"

namespace afterhours {

// Gives its student a set of capability flags.
class CapabilityEffect : public StudentEffect {
public:
    void Describe(Fields& fields) override;
    std::string GetEffectDescription() const override;
    StudentCapability GetCapabilities() const override { return capabilities; }

    StudentCapability capabilities = StudentCapability::None;
};

}  // namespace afterhours
