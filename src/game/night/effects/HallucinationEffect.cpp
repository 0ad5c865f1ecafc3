/*
 * Overwrites the number of spots in the instructor's search event with one of three configured
 * counts. A single roll is compared with the chances for few and none, and whatever is left means
 * many. The description uses the same bounded chances as the roll, so the two agree. A zero result
 * from the "none" branch may also be reported to the stats tracker.
 */
#include "game/night/effects/HallucinationEffect.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/cast/pemberk/Pemberk.h"
#include "game/night/GameEventBus.h"
#include "game/night/students/InteractableStudent.h"
#include "game/progress/GameStatsTracker.h"
#include "game/settings/AudioManager.h"

namespace afterhours {

void HallucinationEffect::Describe(Fields& fields) {
    StudentEffect::Describe(fields);
    fields("chanceOne", chanceOne)("chanceZero", chanceZero)("spotsFew", spotsFew)("spotsNone", spotsNone);
    fields("spotsMany", spotsMany)("hallucinationSound", hallucinationSound);
    fields("hallucinationSoundVolume", hallucinationSoundVolume);
}

void HallucinationEffect::SubscribeEvents() {
    GameEventBus::Subscribe(this, &HallucinationEffect::OnSearchCount);
}

void HallucinationEffect::UnsubscribeEvents() {
    GameEventBus::Unsubscribe(this, &HallucinationEffect::OnSearchCount);
}

float HallucinationEffect::ChanceFew() const {
    return Clamp01(chanceOne);
}

float HallucinationEffect::ChanceNone() const {
    // "Few" has first claim on the range: with chances of 0.9 and 0.3, "none" is cut to 0.1 and
    // "many" gets nothing.
    return Clamp(chanceZero, 0.f, 1 - ChanceFew());
}

float HallucinationEffect::ChanceMany() const {
    return Clamp01(1 - ChanceFew() - ChanceNone());
}

void HallucinationEffect::OnSearchCount(InstructorSearchCountEvent& event) {
    if (!IsAtWork()) return;
    // One roll serves both comparisons. At 0.6 and 0.2, a roll of 0.5 means few, 0.7 means none
    // and 0.9 means many.
    const float roll = Random::Value();
    const bool few = roll < ChanceFew();
    const bool none = !few && roll < ChanceFew() + ChanceNone();
    // A negative configured count is raised to 0.
    event.SpotCount = std::max(0, few ? spotsFew : none ? spotsNone : spotsMany);
    Log::Info("[Hallucination] {0} 对教官施加幻术，随机值={1:0.000}，搜查点位数 → {2}", ObjectName(), roll,
              event.SpotCount);
    AudioManager::PlaySFX(hallucinationSound, hallucinationSoundVolume);
    // Both tests matter: spotsNone may be set above 0, and a zero from another branch does not
    // count.
    if (none && event.SpotCount == 0) ReportPerfectIllusion();
}

// The achievement is for the class's own illusionist.
void HallucinationEffect::ReportPerfectIllusion() const {
    // A missing owner also fails the cast and ends here.
    if (!dynamic_cast<Pemberk*>(GetOwner()) || !GameStatsTracker::Instance) return;
    GameStatsTracker::Instance->ReportPemberkIllusionResult(0);
    Log::Info("[Hallucination] 石叟幻术实际使教官搜查 0 个点位，已上报 PemberkIllusionZeroCatch 成就");
}

std::string HallucinationEffect::GetEffectDescription() const {
    return Format("教官幻术：{0:P0} 搜 {1} 点 / {2:P0} 搜 {3} 点 / {4:P0} 搜 {5} 点", ChanceFew(), spotsFew,
                  ChanceNone(), spotsNone, ChanceMany(), spotsMany);
}

}  // namespace afterhours
