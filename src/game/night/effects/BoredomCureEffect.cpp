/*
 * Rolls once at each turn end and, on success, cures one random bored student in reach. The
 * candidates are gathered afresh after the roll, so no list of students is kept between turns. The
 * cure itself is done by the chosen student's BoredEffect.
 */
#include "game/night/effects/BoredomCureEffect.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/night/effects/BoredEffect.h"
#include "game/night/students/InteractableStudent.h"
#include "game/settings/AudioManager.h"

namespace afterhours {

void BoredomCureEffect::Describe(Fields& fields) {
    StudentEffect::Describe(fields);
    fields("cureChance", cureChance)("canCureSelf", canCureSelf)("cureSound", cureSound);
    fields("cureSoundVolume", cureSoundVolume);
}

void BoredomCureEffect::OnTurnEnd() {
    // The roll comes before the search, so a success with nobody bored is simply spent.
    if (!Random::Chance(cureChance)) return;
    const std::vector<BoredEffect*> candidates = Candidates();
    if (candidates.empty()) return;

    BoredEffect* cured = Random::Pick(candidates);
    cured->CureBoredom();
    Log::Info("[BoredomCure] {0} 安抚了 {1} 的无聊", ObjectName(), cured->ObjectName());
    AudioManager::PlaySFX(cureSound, cureSoundVolume);
}

std::vector<BoredEffect*> BoredomCureEffect::Candidates() const {
    std::vector<InteractableStudent*> students = OthersInRoom();
    // The owner is not among the others, so it is added by hand.
    if (canCureSelf && GetOwner()) students.push_back(GetOwner());
    std::vector<BoredEffect*> candidates;
    for (const InteractableStudent* student : students) {
        BoredEffect* boredom = student->Get<BoredEffect>();
        // A disabled boredom effect is passed over even if its state still says bored.
        if (boredom && boredom->IsBored() && boredom->effectEnabled) candidates.push_back(boredom);
    }
    return candidates;
}

std::string BoredomCureEffect::GetEffectDescription() const {
    return Format("每回合 {0:P0} 概率消除 1 人的无聊", cureChance);
}

}  // namespace afterhours
