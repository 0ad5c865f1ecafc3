#include "game/story/dialogue/FadesInWhenShown.h"

#include "engine/core/Fields.h"
#include "engine/ui/CanvasGroup.h"

namespace afterhours {

void FadesInWhenShown::Describe(Fields& fields) {
    fields("duration", duration);
}

void FadesInWhenShown::OnEnabled() {
    const auto step = [group = Ref(&Owner().GetOrAdd<CanvasGroup>())](float t) { group->alpha = t; };
    step(0);
    StartRoutine(Animate(duration, step, Clock::Real));
}

}  // namespace afterhours
