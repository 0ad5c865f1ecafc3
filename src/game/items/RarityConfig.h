#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Asset.h"
#include "game/items/ItemRarity.h"

namespace afterhours {

// The name, colour and default weight of each rarity. The look-ups are static, for they answer even without the table:
// with white, the member's name and a weight of 1.
class RarityConfig final : public DataAsset {
public:
    struct RarityEntry {
        void Describe(Fields& fields);

        ItemRarity rarity = ItemRarity::Trash;
        Color color;
        std::string displayName;
        float defaultWeight = 1;
    };

    void Describe(Fields& fields) override;

    // None, with an error, if the game has no such table.
    static RarityConfig* Instance();
    static const RarityEntry* GetEntry(ItemRarity rarity);
    static Color GetColor(ItemRarity rarity);
    static std::string GetName(ItemRarity rarity);
    static float GetDefaultWeight(ItemRarity rarity);
    static std::string Colorize(std::string_view text, ItemRarity rarity);
    static std::string GetColoredName(ItemRarity rarity) { return Colorize(GetName(rarity), rarity); }

private:
    std::vector<RarityEntry> entries{
        {ItemRarity::Trash, {0.6f, 0.6f, 0.6f}, "劣质", 30},    {ItemRarity::Common, {1, 1, 1}, "普通", 40},
        {ItemRarity::Uncommon, {0.2f, 0.9f, 0.3f}, "优良", 20}, {ItemRarity::Rare, {0.3f, 0.5f, 1}, "稀有", 7},
        {ItemRarity::Epic, {0.7f, 0.3f, 1}, "史诗", 2.5f},      {ItemRarity::Legendary, {1, 0.65f, 0}, "传说", 0.5f},
    };
};

}  // namespace afterhours
