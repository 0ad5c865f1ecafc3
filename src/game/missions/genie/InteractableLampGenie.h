#pragma once

#include <vector>

#include "game/night/door/InteractableItemCharacter.h"

namespace afterhours {

class LampWishComponent;

// 灯神 knocks, offers a few of the wishes that make sense at the moment, and grants one, for better or worse.
class InteractableLampGenie : public InteractableItemCharacter {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void OnClick() override {}
    Talk BuildDoorDialogue(int knockCount) override;

private:
    void RefreshWishes();
    bool CanOffer(LampWishComponent& wish) const;

    int choicesPerVisit = 3;
    std::vector<Ref<LampWishComponent>> wishComponents;  // Left empty, they are collected from the children.
};

}  // namespace afterhours
