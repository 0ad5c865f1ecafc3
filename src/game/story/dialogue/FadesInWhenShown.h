#pragma once

#include "engine/scene/Component.h"

namespace afterhours {

// Fades its object in as it is shown, within the time in which a PressGuard takes no press, so that whatever takes
// one is seen whole.
class FadesInWhenShown final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnabled() override;

private:
    float duration = 0.25f;
};

}  // namespace afterhours
