#pragma once

#include "game/missions/genie/LampWishComponent.h"

namespace afterhours {

// Money that cannot be used up: with luck a tidy sum, otherwise none at all.
class LampMoneyWish final : public LampWishComponent {
public:
    void Describe(Fields& fields) override;
    std::string GetChoiceText() const override { return "我想要花不完的钱"; }

private:
    Talk Grant() override;

    float rewardChance = 0.2f;
    float rewardAmount = 199;
};

}  // namespace afterhours
