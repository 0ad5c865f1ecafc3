#pragma once

#include "game/missions/genie/LampWishComponent.h"

namespace afterhours {

// Foretells the instructor's next visit, and by doing so fixes it.
class LampDangerArrivalWish final : public LampWishComponent {
public:
    void Describe(Fields& fields) override;
    bool PrepareForOffer() override;
    std::string GetChoiceText() const override { return choiceText; }

private:
    Talk Grant() override;

    std::string choiceText = "我想知道危险何时来到";
};

}  // namespace afterhours
