#pragma once

#include "engine/scene/Component.h"

namespace afterhours {

// Fades its object in as it is shown. Whether a tap in the meantime counts is for a PressGuard to say.
class FadesInWhenShown final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnabled() override;

private:
    float duration = 0.4f;
};

}  // namespace afterhours
