/*
 * Moves an object about its authored pose by a single sine wave. Each frame is computed from the
 * stored rest values, so errors never build up.
 */
#include "game/shell/IdleMotion.h"

#include "engine/core/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"

namespace afterhours {

void IdleMotion::Describe(Fields& fields) {
    fields("period", period)("phase", phase)("drift", drift)("tilt", tilt)("swell", swell)("dimming", dimming);
}

void IdleMotion::OnCreated() {
    const Transform& transform = GetTransform();
    restPosition = transform.anchoredPosition;
    restScale = transform.scale;
    restRotation = transform.rotation;
    // Fetched only if dimming is set at creation; otherwise alpha is left alone.
    if (dimming > 0) graphic = Get<Graphic>();
    if (graphic) restAlpha = graphic->color.a;
}

void IdleMotion::OnUpdate() {
    // With period 4 and phase 0, swing is 1 at second 1 and -1 at second 3.
    const auto swing = static_cast<float>(std::sin((Time::PreciseNow(Clock::Real) / period + phase) * 2 * Pi));
    Transform& transform = GetTransform();
    transform.anchoredPosition = restPosition + drift * swing;
    transform.scale = restScale * (1 + swell * swing);
    transform.rotation = restRotation + tilt * swing;
    // With dimming 0.4 the alpha factor runs from 1 at swing 1, through 0.8 at 0, to 0.6 at -1.
    if (graphic) graphic->color.a = restAlpha * (1 - dimming * (1 - swing) / 2);
}

}  // namespace afterhours
