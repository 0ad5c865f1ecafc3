#pragma once

#include <vector>

#include "game/missions/genie/LampWishComponent.h"

namespace afterhours {

class ItemBase;

// Snacks that cannot be eaten up: it draws 咕噜 to the door, brings one burger, or makes some snacks vanish.
class LampSnackWish final : public LampWishComponent {
public:
    void Describe(Fields& fields) override;
    std::string GetChoiceText() const override { return "我想要吃不完的零食"; }

private:
    Talk Grant() override;
    Talk ApplyLissopResult() const;
    Talk ApplyVupResult() const;
    Talk ApplySnackLossResult() const;
    // Every unit is as likely to go as any other. Gives the number that went.
    int RemoveRandomSnackUnits(int requested) const;

    float lissopChance = 0.2f;
    float vupChance = 0.2f;
    float lissopDrawMultiplier = 4;
    TemplateOf<ItemBase> vupItemPrefab;
    std::vector<TemplateOf<ItemBase>> snackItemPrefabs;
    int minSnackLoss = 6;
    int maxSnackLoss = 10;
};

}  // namespace afterhours
