#pragma once

#include "game/cast/SavedCastMember.h"

namespace afterhours {

struct NippetSaveState : CastSaveData {
    void Describe(Fields& fields);

    int saveVersion = 0;
    bool hasGivenDoorMoneyThisGame = false;
    bool hasGrantedRoomTipThisGame = false;
    bool hasGivenMoneyThisGame = false;  // Version 1 had this one flag for both.
};

// 渺渺, the young master, who never leaves his armchair. He pays for flattery: once at the door and once in the room.
class Nippet final : public SavedCastMember<NippetSaveState> {
public:
    std::optional<RoomDialogueRoot> BuildRoomDialogue() override;

    bool GiveDoorMoneyOnce(int amount);
    bool TipUnlocked() const { return !state.hasGrantedRoomTipThisGame && TipAmount() > 0; }
    void GrantTip();

private:
    Talk BuildFirstKnock() override;
    Talk BuildSecondKnock() override;
    Talk BuildFieldFailKnock() override;
    Talk BuildCaughtKnock() override { return BuildFieldFailKnock(); }
    Talk YoungMasterAngryThen();
    void BeforeSave(NippetSaveState& record) const override;
    void AfterRestore() override;

    Talk EntryChoice(bool wasFlattered);
    Talk AboutTheTitle();
    Talk AboutTheChair();
    Talk BegForATip();
    // In yuan; 0 while he does not like the player enough.
    int TipAmount() const;
};

}  // namespace afterhours
