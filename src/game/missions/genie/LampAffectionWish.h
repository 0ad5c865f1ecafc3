#pragma once

#include <vector>

#include "game/missions/genie/LampWishComponent.h"

namespace afterhours {

// Makes one of the old friends fonder of the player, though not for ever.
class LampAffectionWish final : public LampWishComponent {
public:
    void Describe(Fields& fields) override;
    bool PrepareForOffer() override;
    std::string GetChoiceText() const override;

private:
    Talk Grant() override;

    float affectionBonus = 50;
    std::vector<std::string> targetNames{"墨枝", "铁罐", "锚叔", "楚侯"};

    std::string preparedTargetName;
};

}  // namespace afterhours
