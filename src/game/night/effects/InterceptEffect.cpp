/*
 * Gives its student a chance to cancel an instructor's search or a sweeper's break-in. Both
 * handlers pass their event to TryIntercept, which rolls against a chance built from a base value,
 * the owner's affection and a permanent bonus. A success also raises the runtime bonus of a
 * DynamicFieldAbilityEffect, if one is found. The chance is worked out anew each time, so a change
 * in affection counts at once.
 */
#include "game/night/effects/InterceptEffect.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "game/night/GameEventBus.h"
#include "game/night/effects/DynamicFieldAbilityEffect.h"
#include "game/night/students/InteractableStudent.h"

namespace afterhours {

void InterceptEffect::Describe(Fields& fields) {
    StudentEffect::Describe(fields);
    fields("interceptChance", interceptChance)("affectionChancePerPoint", affectionChancePerPoint);
    fields("maxAffectionChanceBonus", maxAffectionChanceBonus)("bonusPerIntercept", bonusPerIntercept);
    fields("interceptInstructor", interceptInstructor)("interceptSweeper", interceptSweeper);
    fields("permanentInterceptChanceBonus", permanentInterceptChanceBonus);
}

void InterceptEffect::SubscribeEvents() {
    // The flags are read only here, so switching one on later has no effect until the next
    // subscription.
    if (interceptInstructor) GameEventBus::Subscribe(this, &InterceptEffect::OnInstructorSearch);
    if (interceptSweeper) GameEventBus::Subscribe(this, &InterceptEffect::OnSweeperBreakIn);
}

// Ignores the flags, so one switched off after subscribing does not leave its handler behind.
void InterceptEffect::UnsubscribeEvents() {
    GameEventBus::Unsubscribe(this, &InterceptEffect::OnInstructorSearch);
    GameEventBus::Unsubscribe(this, &InterceptEffect::OnSweeperBreakIn);
}

void InterceptEffect::OnInstructorSearch(InstructorSearchEvent& event) {
    TryIntercept(event, "教官搜查");
}

void InterceptEffect::OnSweeperBreakIn(SweeperBreakInEvent& event) {
    TryIntercept(event, "灰锚破门");
}

void InterceptEffect::TryIntercept(CancelableGameEvent& event, const char* label) {
    const float chance = EffectiveInterceptChance();
    // An event already cancelled is left alone, so a second interceptor earns no bonus for it. The
    // roll comes last and is made only when it can matter.
    if (event.Canceled || !IsAtWork() || !Random::Chance(chance)) return;
    event.Cancel();
    // The interception stands even without that effect; only the bonus is lost.
    if (auto* ability = Get<DynamicFieldAbilityEffect>()) ability->AddRuntimeBonus(bonusPerIntercept);
    Log::Info("[InterceptEffect] {0} 拦截了「{1}」，好感={2:F0}，概率={3:P0}，打野 +{4}", ObjectName(), label,
              CurrentAffection(), chance, bonusPerIntercept);
}

float InterceptEffect::CurrentAffection() const {
    // No owner or negative affection counts as 0, so dislike never lowers the base chance.
    return GetOwner() ? std::max(0.f, GetOwner()->Affection()) : 0;
}

float InterceptEffect::AffectionChanceBonus() const {
    // At 0.01 per point and a cap of 0.3, affection 20 adds 0.2 and affection 50 adds 0.3.
    return Clamp(CurrentAffection() * affectionChancePerPoint, 0.f, maxAffectionChanceBonus);
}

float InterceptEffect::PermanentInterceptChanceBonus() const {
    // Bounded on reading too, because Describe exposes the raw field without going through the
    // setter.
    return Clamp01(permanentInterceptChanceBonus);
}

float InterceptEffect::EffectiveInterceptChance() const {
    // The sum is capped as well: 0.5, 0.3 and 0.4 give 1, not 1.2.
    return Clamp01(interceptChance + AffectionChanceBonus() + PermanentInterceptChanceBonus());
}

void InterceptEffect::AddPermanentInterceptChanceBonus(float bonus) {
    // A negative bonus adds nothing, so this can't be used to take chance away. The setter caps
    // the total: 0.9 plus 0.3 stays at 1.
    SetPermanentInterceptChanceBonus(permanentInterceptChanceBonus + std::max(0.f, bonus));
}

void InterceptEffect::SetPermanentInterceptChanceBonus(float bonus) {
    permanentInterceptChanceBonus = Clamp01(bonus);
}

std::string InterceptEffect::GetEffectDescription() const {
    std::vector<std::string> kinds;
    if (interceptInstructor) kinds.emplace_back("教官搜查");
    if (interceptSweeper) kinds.emplace_back("灰锚破门");
    // Shows the total chance first, then its three parts, which may add up to more than the capped
    // total.
    return Format("{0:P0} 概率拦截 {1}，每次拦截打野 +{2}（基础 {3:P0}，好感 +{4:P0}，永久 +{5:P0}）",
                  EffectiveInterceptChance(), Join(kinds, "/"), bonusPerIntercept, interceptChance,
                  AffectionChanceBonus(), PermanentInterceptChanceBonus());
}

}  // namespace afterhours
