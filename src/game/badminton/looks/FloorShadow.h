#pragma once

#include "engine/scene/Component.h"

namespace afterhours {

// Stays on the floor under its caster, and shrinks as the caster rises.
class FloorShadow final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnLateUpdate() override;

private:
    Ref<Transform> caster;
    float halvingHeight = 6;
};

}  // namespace afterhours
