#pragma once

#include "game/night/door/InteractableItemCharacter.h"

namespace afterhours {

// 疯蝶 from next door, who never comes in. She phones the instructor or perfumes the door, which makes him or the
// sweeper likelier to knock on the following turn.
class Fenwiz final : public InteractableItemCharacter {
public:
    static constexpr float BuffFactor = 1.5f;

    static bool IsInstructorBuffed();
    static bool IsSweeperBuffed();

    void Initialize() override;
    void OnClick() override {}
    Talk BuildDoorDialogue(int knockCount) override;

private:
    static bool IsMarkedNow(int Fenwiz::*mark);

    Talk FirstKnock();
    Talk ReportAgain();
    Talk Perfume();
    Talk Report();

    // Neither is saved.
    int reportActiveTurn = -1;
    int seduceActiveTurn = -1;
};

}  // namespace afterhours
