#include "game/shell/Sway.h"

#include "engine/core/Fields.h"
#include "engine/scene/Transform.h"

namespace afterhours {

void Sway::Describe(Fields& fields) {
    fields("distance", distance)("degrees", degrees)("period", period)("phase", phase);
}

void Sway::OnUpdate() {
    phase = Repeat(phase + Time::Delta(Clock::Real) / period, 1);
    // Only the change is applied, so that others may move the object too.
    const float previous = std::exchange(swing, std::sin(2 * Pi * phase));
    GetTransform().anchoredPosition += distance * (swing - previous);
    GetTransform().rotation += degrees * (swing - previous);
}

}  // namespace afterhours
