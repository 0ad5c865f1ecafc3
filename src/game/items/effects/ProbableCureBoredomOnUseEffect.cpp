/*
 * Reads and clears a student's boredom through the student's BoredEffect.
 */
#include "game/items/effects/ProbableCureBoredomOnUseEffect.h"

#include "game/night/effects/BoredEffect.h"
#include "game/night/students/InteractableStudent.h"

namespace afterhours {

bool ProbableCureBoredomOnUseEffect::Suffers(InteractableStudent& student) const {
    const auto* boredom = student.Get<BoredEffect>();
    return boredom && boredom->IsBored();
}

void ProbableCureBoredomOnUseEffect::Cure(InteractableStudent& student) const {
    // No null check is needed, because Apply gets here after Suffers has found the effect.
    student.Get<BoredEffect>()->CureBoredom();
}

}  // namespace afterhours
