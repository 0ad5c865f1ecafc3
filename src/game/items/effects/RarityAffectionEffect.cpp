/*
 * Turns an item's rarity, or its own custom numbers, into affection for whoever receives it. Apply
 * and the description draw on the same two helpers, so the text shows the numbers that a gift
 * really uses.
 */
#include "game/items/effects/RarityAffectionEffect.h"

#include <array>

#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "game/items/CharacterStats.h"
#include "game/items/ItemBase.h"
#include "game/night/students/InteractableStudent.h"

namespace afterhours {
namespace {

// From Trash to Legendary.
using ByRarity = std::array<float, 6>;
// Indexed by the rarity's numeric value, so the order must follow the enum. The lowest rarity
// costs affection.
constexpr ByRarity AffectionBonuses{-1, 1, 3, 6, 12, 20};
constexpr ByRarity FirstGiftBonuses{0, 1, 2, 3, 5, 8};

// An undefined rarity, as a cast from saved data could produce, gives 0 instead of reading past
// the table.
float LookUp(const ByRarity& bonuses, ItemRarity rarity) {
    return IsDefined(rarity) ? bonuses[static_cast<size_t>(rarity)] : 0;
}

}  // namespace

void RarityAffectionEffect::Describe(Fields& fields) {
    ItemEffect::Describe(fields);
    fields("overrideByInspector", overrideByInspector)("customAffectionBonus", customAffectionBonus);
    fields("customFirstGiftAffectionBonus", customFirstGiftAffectionBonus);
    fields("enableFirstGiftBonus", enableFirstGiftBonus);
}

void RarityAffectionEffect::Apply(IItemApplyTarget& target) {
    const ItemBase* item = GetOwner();
    CharacterStats* stats = target.Stats();
    if (!item || !stats) return;
    const auto* student = dynamic_cast<const InteractableStudent*>(&target);
    // The count must not yet include the gift being given, or none would ever be the first.
    // Targets other than students get the base bonus alone.
    const bool isFirstGift = student && student->GetAppliedItemCount(item->assetId) == 0;
    // A first gift of rarity value 3 gives 6 + 3 = 9, and later ones give 6.
    const float total = BaseBonus(*item) + (isFirstGift ? FirstGiftBonus(*item) : 0);
    if (total != 0) stats->AddAffection(total);
}

std::string RarityAffectionEffect::GetEffectDescription() const {
    const ItemBase* item = GetOwner();
    if (!item) return {};
    const float base = BaseBonus(*item);
    const float first = FirstGiftBonus(*item);
    // The first gift's part is shown even when the base bonus is 0.
    if (first != 0) return Format("好感度 {0}；首次赠送额外 {1}", Signed(base), Signed(first));
    return base != 0 ? "好感度 " + Signed(base) : "";
}

float RarityAffectionEffect::GetAffectionBonus(ItemRarity rarity) {
    return LookUp(AffectionBonuses, rarity);
}

float RarityAffectionEffect::GetFirstGiftAffectionBonus(ItemRarity rarity) {
    return LookUp(FirstGiftBonuses, rarity);
}

float RarityAffectionEffect::BaseBonus(const ItemBase& item) const {
    return overrideByInspector ? customAffectionBonus : GetAffectionBonus(item.rarity);
}

float RarityAffectionEffect::FirstGiftBonus(const ItemBase& item) const {
    // The switch wins over the custom numbers too.
    if (!enableFirstGiftBonus) return 0;
    return overrideByInspector ? customFirstGiftAffectionBonus : GetFirstGiftAffectionBonus(item.rarity);
}

}  // namespace afterhours
