#pragma once

#include "engine/scene/Component.h"

namespace afterhours {

// Fades its object in, and lets the pointer through until then: the tap that follows a hasty "continue" must not make
// a choice that nobody has read.
class FadesInWhenShown final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnabled() override;

private:
    float duration = 0.4f;
};

}  // namespace afterhours
