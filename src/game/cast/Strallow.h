#pragma once

#include "game/cast/CastMember.h"

namespace afterhours {

// 葛浆客, by his own account the best player of a phone game on the whole server. He is all talk.
class Strallow final : public CastMember {
public:
    void Describe(Fields& fields) override;
    std::optional<RoomDialogueRoot> BuildRoomDialogue() override;

private:
    Talk BuildFirstKnock() override;
    Talk BuildSecondKnock() override;
    Talk BuildFieldFailKnock() override;
    Talk BuildCaughtKnock() override;
    Talk ArrogantAngryThen();
    Talk BuildReturnChoice();

    std::string PickIdle() const;
    Talk BuildLoveBranch();
    Talk AboutHisHero();

    bool IsSparse() const;

    int sparseThreshold = 4;
    int loveFavorThreshold = 60;
};

}  // namespace afterhours
