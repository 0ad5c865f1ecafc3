#pragma once

#include "game/missions/genie/LampWishComponent.h"

namespace afterhours {

// Does away with the instructor for the night. In his place the sweeper comes every second turn.
class LampNoInstructorWish final : public LampWishComponent {
public:
    bool PrepareForOffer() override;
    std::string GetChoiceText() const override { return "我希望今晚见不到教官"; }
    Talk BuildWishBranch() override;

private:
    Talk Grant() override;
};

}  // namespace afterhours
