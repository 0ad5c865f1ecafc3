#pragma once

#include "game/missions/genie/LampWishComponent.h"

namespace afterhours {

// Puts off the hour at which 锚叔 is drawn away to become the sweeper, or brings it about at once.
class LampTarvaneMysteryWish final : public LampWishComponent {
public:
    void Describe(Fields& fields) override;
    bool PrepareForOffer() override;
    std::string GetChoiceText() const override { return "我希望锚叔不会被神秘力量吸引"; }

private:
    Talk Grant() override;

    int cutoffHour = 22;
    int cutoffMinute = 30;
    int delayedHour = 23;
    int delayedMinute = 0;
    float earlyAttractionChance = 0.5f;
};

}  // namespace afterhours
