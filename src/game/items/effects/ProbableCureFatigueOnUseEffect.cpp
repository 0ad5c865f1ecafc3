/*
 * Reads and clears a student's tiredness through the student's FatigueEffect.
 */
#include "game/items/effects/ProbableCureFatigueOnUseEffect.h"

#include "game/night/effects/FatigueEffect.h"
#include "game/night/students/InteractableStudent.h"

namespace afterhours {

bool ProbableCureFatigueOnUseEffect::Suffers(InteractableStudent& student) const {
    const auto* fatigue = student.Get<FatigueEffect>();
    return fatigue && fatigue->IsFatigued();
}

void ProbableCureFatigueOnUseEffect::Cure(InteractableStudent& student) const {
    // No null check is needed, because Apply gets here after Suffers has found the effect.
    student.Get<FatigueEffect>()->CureFatigue();
}

}  // namespace afterhours
