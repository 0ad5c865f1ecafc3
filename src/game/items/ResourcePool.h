#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "game/items/PoolEntry.h"

namespace afterhours {

class Picture;

// A table of finds. An entry's chance is its own weight times its rarity's weight here times the difficulty's
// multiplier, all read at the moment of the roll.
class ResourcePool final : public DataAsset {
public:
    struct Probability {
        std::string entryName;
        ItemRarity rarity;
        float percentage;
    };

    void Describe(Fields& fields) override;

    float GetRarityWeight(ItemRarity rarity) const;
    float GetActualEntryWeight(const PoolEntry& entry) const;
    // Nothing, with a warning, from a pool without entries or without weight.
    std::optional<PoolRollResult> Roll() const;
    std::vector<Probability> GetProbabilities() const;

    std::string poolName = "新资源池";  // Saves find a pool by it.
    Ref<Picture> poolIcon;
    Color poolColor;
    std::vector<PoolEntry> entries;

private:
    float TotalWeight() const;

    std::string description;
    float weightTrash = 30;
    float weightCommon = 40;
    float weightUncommon = 20;
    float weightRare = 7;
    float weightEpic = 2.5f;
    float weightLegendary = 0.5f;
};

}  // namespace afterhours
