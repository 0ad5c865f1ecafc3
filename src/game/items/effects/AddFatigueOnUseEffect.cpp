/*
 * Adds fatigue stacks to a student who has a FatigueEffect, then plays a sound and logs the new
 * total. CanApply explains a refusal to the player's side, while Apply makes its own check of the
 * target and does nothing if it does not fit.
 */
#include "game/items/effects/AddFatigueOnUseEffect.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/night/effects/FatigueEffect.h"
#include "game/night/students/InteractableStudent.h"
#include "game/settings/AudioManager.h"

namespace afterhours {

void AddFatigueOnUseEffect::Describe(Fields& fields) {
    ItemEffect::Describe(fields);
    fields("fatigueStacks", fatigueStacks)("applySound", applySound);
}

void AddFatigueOnUseEffect::Apply(IItemApplyTarget& target) {
    const auto* student = dynamic_cast<const InteractableStudent*>(&target);
    auto* fatigue = student ? student->Get<FatigueEffect>() : nullptr;
    if (!fatigue) return;
    fatigue->AddFatigueStacks(Stacks());
    AudioManager::PlaySFX(applySound);
    Log::Info("[AddFatigueOnUseEffect] {0} 增加 {1} 层疲惫，当前共 {2} 层", student->itemName, Stacks(),
              fatigue->FatigueStacks());
}

std::string AddFatigueOnUseEffect::GetEffectDescription() const {
    return Format("使用时+{0}层疲惫", Stacks());
}

UseVerdict AddFatigueOnUseEffect::CanApply(IItemApplyTarget& target) const {
    const auto* student = dynamic_cast<const InteractableStudent*>(&target);
    if (!student) return UseVerdict::Refuse("只能对学生使用");
    if (!student->Get<FatigueEffect>()) return UseVerdict::Refuse("该同学不会产生疲惫");
    // Tests the raw setting, because Stacks() would turn 0 into 1 and hide it.
    if (fatigueStacks <= 0) return UseVerdict::Refuse("增加疲惫层数必须大于 0");
    return {};
}

int AddFatigueOnUseEffect::Stacks() const {
    // Keeps the amount applied and the amount described the same and at least 1: -3 gives 1, and 2
    // gives 2.
    return std::max(1, fatigueStacks);
}

}  // namespace afterhours
