/*
 * Moves, turns, scales and dims an object on one shared sine wave. Each update advances phase,
 * derives swing from it, between -1 and 1, and hands the same swing to every effect.
 */
#include "game/shell/Sway.h"

#include "engine/core/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"

namespace afterhours {

void Sway::Describe(Fields& fields) {
    fields("distance", distance)("degrees", degrees)("swell", swell)("dimming", dimming);
    fields("period", period)("phase", phase);
}

void Sway::OnUpdate() {
    phase = Repeat(phase + Time::Delta(Clock::Ambient) / period, 1);
    // Only the change is applied, so that others may move the object too.
    const float previous = std::exchange(swing, std::sin(2 * Pi * phase));
    GetTransform().anchoredPosition += distance * (swing - previous);
    GetTransform().rotation += degrees * (swing - previous);
    // Scale is a factor, so the previous swing is divided out. With a swell of 0.1, going from
    // swing 0 to 1 multiplies by 1.1, and going back divides by 1.1.
    GetTransform().scale *= (1 + swell * swing) / (1 + swell * previous);
    if (dimming > 0) Twinkle();
}

void Sway::Twinkle() {
    auto* graphic = Get<Graphic>();
    if (!graphic) return;
    if (!fullAlpha) fullAlpha = graphic->color.a;
    // Worked from the alpha recorded at the first call, so the dimming does not compound. With
    // dimming 0.4, swing 1 keeps all of it, 0 keeps 80% and -1 keeps 60%.
    graphic->color.a = *fullAlpha * (1 - dimming * (1 - swing) / 2);
}

}  // namespace afterhours
