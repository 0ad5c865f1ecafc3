#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace afterhours {

// Rocks a decoration to and fro about the place where it was authored.
class Sway : public Component {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

private:
    Vec2 distance;
    float degrees = 0;
    float period = 2;
    float phase = 0;  // In periods, to set neighbours apart.

    float swing = 0;
};

}  // namespace afterhours
