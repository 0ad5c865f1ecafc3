#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace afterhours {

// Rocks a decoration to and fro about the place where it was authored; it can also breathe and twinkle.
class Sway : public Component {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

private:
    void Twinkle();

    Vec2 distance;
    float degrees = 0;
    float swell = 0;    // The share by which it grows and shrinks.
    float dimming = 0;  // The share of its alpha that the object's graphic loses at one end of the swing.
    float period = 2;
    float phase = 0;  // In periods, to set neighbours apart.

    float swing = 0;
    std::optional<float> fullAlpha;
};

}  // namespace afterhours
