#pragma once

#include "game/night/effects/StudentEffect.h"

namespace afterhours {

class ItemBase;

// Its student makes up for a failed field mission with presents.
class FieldMissionFailureGiftEffect : public StudentEffect {
public:
    void Describe(Fields& fields) override;
    std::string GetEffectDescription() const override;

    struct RewardEntry {
        void Describe(Fields& fields);
        bool IsValid() const { return itemPrefab && quantity > 0; }

        TemplateOf<ItemBase> itemPrefab;
        int quantity = 1;
    };

    bool HasReward() const;
    // True if any of them reached the bag.
    bool GiveReward() const;

    std::vector<RewardEntry> rewards;

private:
    bool Give(const RewardEntry& reward) const;
};

}  // namespace afterhours
