#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace afterhours {

class Graphic;

// Keeps a piece of decoration alive: it swings gently about the place, angle, size and alpha that it was authored with.
class IdleMotion final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnUpdate() override;

private:
    float period = 4;  // Seconds.
    float phase = 0;   // In periods, so that neighbours do not move in step.
    // How far each swings to either side; `dimming` is the share of its alpha that the object's graphic loses.
    Vec2 drift;
    float tilt = 0;
    float swell = 0;
    float dimming = 0;

    Vec2 restPosition;
    Vec2 restScale;
    float restRotation = 0;
    float restAlpha = 1;
    Ref<Graphic> graphic;
};

}  // namespace afterhours
