#pragma once

#include "game/missions/genie/LampWishComponent.h"

namespace afterhours {

// Broadens the player's back, so that one more student can hide behind it.
class LampStrongBodyWish final : public LampWishComponent {
public:
    std::string GetChoiceText() const override { return "我要强健的身体"; }

private:
    Talk Grant() override;
};

}  // namespace afterhours
