#pragma once

#include "game/items/ItemEffect.h"
#include "game/items/ItemRarity.h"

namespace afterhours {

// Makes the item a gift: the rarer, the more affection, and more again for a student's first of its kind.
class RarityAffectionEffect final : public ItemEffect {
public:
    void Describe(Fields& fields) override;
    void Apply(IItemApplyTarget& target) override;
    std::string GetEffectDescription() const override;

    static float GetAffectionBonus(ItemRarity rarity);
    static float GetFirstGiftAffectionBonus(ItemRarity rarity);

private:
    float BaseBonus(const ItemBase& item) const;
    float FirstGiftBonus(const ItemBase& item) const;

    bool overrideByInspector = false;  // The two custom bonuses replace those of the rarity.
    float customAffectionBonus = 0;
    float customFirstGiftAffectionBonus = 0;
    bool enableFirstGiftBonus = true;
};

}  // namespace afterhours
