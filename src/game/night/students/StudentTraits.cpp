// What a student's effects add up to.

#include <algorithm>
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "game/night/effects/BoredEffect.h"
#include "game/night/effects/FatigueEffect.h"
#include "game/night/effects/TagEffect.h"
#include "game/night/students/InteractableStudent.h"

namespace afterhours {
namespace {

// Runs through the effective effects in priority order, asks each one a question and merges the
// answer into the total. Without effects the starting total comes back, so callers pass the
// neutral value of their operation: 0 for sums, 1 for products.
template <class T, class Combine, class Ask>
T Fold(const InteractableStudent& student, T total, Combine combine, Ask ask) {
    for (const StudentEffect* effect : student.EffectiveEffects()) total = combine(total, std::invoke(ask, effect));
    return total;
}

int Sum(const InteractableStudent& student, int (StudentEffect::*ask)() const) {
    return Fold(student, 0, std::plus(), ask);
}

}  // namespace

void InteractableStudent::CollectEffects() const {
    std::vector<StudentEffect*> found = Owner().GetAll<StudentEffect>();
    // Lower priorities come first, and the stable sort keeps equal ones in the order in which they
    // were found. The lines of the combined description follow this order.
    std::ranges::stable_sort(found, {}, &StudentEffect::executionPriority);
    effects.assign(found.begin(), found.end());
}

// Collects afresh, even if a list exists, and tells each effect whose it is. The collection on
// demand in GetAllEffects does not set the owner.
void InteractableStudent::RefreshEffects() {
    CollectEffects();
    for (StudentEffect* effect : effects) effect->SetOwner(this);
}

std::vector<StudentEffect*> InteractableStudent::GetAllEffects() const {
    // An empty list means not collected yet, or no effects at all; in the second case each call
    // searches again.
    if (effects.empty()) CollectEffects();
    std::vector<StudentEffect*> all(effects.begin(), effects.end());
    // An entry can have become null since it was collected. Dropping those here lets callers use
    // the pointers unchecked.
    std::erase(all, nullptr);
    return all;
}

std::vector<StudentEffect*> InteractableStudent::EffectiveEffects() const {
    std::vector<StudentEffect*> effective = GetAllEffects();
    std::erase_if(effective, std::not_fn(&StudentEffect::IsEffective));
    return effective;
}

StudentCapability InteractableStudent::GetCapabilities() const {
    // Capabilities are flags, so one effect that grants a flag is enough.
    return Fold(*this, StudentCapability::None, std::bit_or(), &StudentEffect::GetCapabilities);
}

float InteractableStudent::GetWeightMult(WeightModTarget target) const {
    // Factors multiply: 2 and 0.5 cancel out to 1.
    return Fold(*this, 1.f, std::multiplies(), [=](const StudentEffect* each) { return each->GetWeightMult(target); });
}

void InteractableStudent::AddFieldAbility(int amount) {
    // The stored value is clamped at each change, so an excess is lost: adding 5 when 2 below the
    // maximum and then taking 5 ends 5 below it.
    fieldAbility = Clamp(fieldAbility + amount, 0, MaxFieldAbility);
}

int InteractableStudent::GetEffectiveFieldAbility() const {
    // Bonuses are added on the fly and never stored. Penalties can't take the result below 0, but
    // bonuses may lift it over MaxFieldAbility.
    return std::max(0, fieldAbility + Sum(*this, &StudentEffect::GetFieldAbilityBonus));
}

bool InteractableStudent::HasGuaranteedReturn() const {
    return std::ranges::any_of(EffectiveEffects(), &StudentEffect::GetFieldReturnGuarantee);
}

int InteractableStudent::GetFieldDurationModifier() const {
    return Sum(*this, &StudentEffect::GetFieldDurationModifier);
}

int InteractableStudent::GetFieldExtraItemSlots() const {
    return Sum(*this, &StudentEffect::GetFieldExtraItemSlots);
}

int InteractableStudent::GetHidingCost() const {
    // The costliest effect decides, costs don't add up: 2 and 3 give 3. The start value makes 1
    // the least.
    return Fold(*this, 1, std::ranges::max, &StudentEffect::GetHidingCost);
}

int InteractableStudent::GetRandomSpotCapacityBonus() const {
    return Sum(*this, &StudentEffect::GetRandomSpotCapacityBonus);
}

std::string InteractableStudent::GetCombinedEffectDescription() const {
    std::vector<std::string> lines;
    for (const StudentEffect* effect : EffectiveEffects()) lines.push_back(effect->GetEffectDescription());
    // Effects with nothing to say would otherwise leave empty lines, and keep the fallback text
    // from showing.
    std::erase_if(lines, IsBlank);
    return lines.empty() ? "无特殊能力" : Join(lines, "\n");
}

// This and the two questions below go straight to one effect component and don't filter by
// IsEffective here.
bool InteractableStudent::HasTag(std::string_view tag) const {
    const TagEffect* tags = Get<TagEffect>();
    return tags && tags->HasTag(tag);
}

bool InteractableStudent::IsBored() const {
    const BoredEffect* boredom = Get<BoredEffect>();
    return boredom && boredom->IsBored();
}

int InteractableStudent::FatigueStacks() const {
    const FatigueEffect* fatigue = Get<FatigueEffect>();
    return fatigue ? fatigue->FatigueStacks() : 0;
}

}  // namespace afterhours
