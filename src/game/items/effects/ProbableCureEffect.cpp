/*
 * Runs the shared course of a cure: find the student, ask the subclass about the ailment, roll,
 * then cure, log and play the sound.
 */
#include "game/items/effects/ProbableCureEffect.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/night/students/InteractableStudent.h"
#include "game/settings/AudioManager.h"

namespace afterhours {

void ProbableCureEffect::Describe(Fields& fields) {
    ItemEffect::Describe(fields);
    fields("cureChance", cureChance)("cureSound", cureSound);
}

void ProbableCureEffect::Apply(IItemApplyTarget& target) {
    auto* student = dynamic_cast<InteractableStudent*>(&target);
    // Suffers has to come before Cure, since the subclasses may rely on it to have found the
    // effect they clear.
    if (!student || !Suffers(*student)) return;
    if (Random::Value() > cureChance)
        return Log::Info("[{0}] 消除{1}失败（概率 {2:P0}）", LogTag(), Ailment(), cureChance);
    Cure(*student);
    Log::Info("[{0}] 成功消除了 {1} 的{2}！", LogTag(), student->itemName, Ailment());
    AudioManager::PlaySFX(cureSound);
}

std::string ProbableCureEffect::GetEffectDescription() const {
    return Format("有 {0:P0} 概率消除同学的{1}", cureChance, Ailment());
}

// A student without the ailment is not refused here, so the use goes ahead and Apply then changes
// nothing.
UseVerdict ProbableCureEffect::CanApply(IItemApplyTarget& target) const {
    if (!dynamic_cast<InteractableStudent*>(&target)) return UseVerdict::Refuse("只能对学生使用");
    return {};
}

}  // namespace afterhours
