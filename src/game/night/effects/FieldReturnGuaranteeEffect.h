#pragma once

#include "game/night/effects/StudentEffect.h"

namespace afterhours {

// Its student always comes back from a field mission.
class FieldReturnGuaranteeEffect : public StudentEffect {
public:
    void Describe(Fields& fields) override;
    std::string GetEffectDescription() const override;
    bool GetFieldReturnGuarantee() const override { return guaranteed; }

    bool guaranteed = true;
};

}  // namespace afterhours
