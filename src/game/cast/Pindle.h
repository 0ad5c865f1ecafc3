#pragma once

#include "game/cast/SavedCastMember.h"

namespace afterhours {

struct PindleSaveData : CastSaveData {
    void Describe(Fields& fields);

    bool permanentlyGone = false;
    bool topic2Unlocked = false;
};

// 驹驹, a talking pony who turns up late and is too proud to ask twice. From a mission he brings back grass.
class Pindle final : public SavedCastMember<PindleSaveData> {
public:
    void Describe(Fields& fields) override;
    float GetDrawProbability(int studentsAlreadyDrawn) const override;
    bool CanParticipateInDraw(const CharacterDrawContext&) const override { return MayStillKnock(); }
    std::optional<RoomDialogueRoot> BuildRoomDialogue() override;
    void MarkCaughtByInstructor() override;

private:
    Talk BuildFirstKnock() override;
    Talk BuildFieldFailKnock() override;
    Talk BuildCaughtKnock() override;
    Talk HorseAngryThen();
    void RecoverAfterMission() override;

    Talk LeavesForGood();
    Talk AboutHisTalents();
    Talk AboutHisHome();

    bool MayStillKnock() const;
    void MarkGone() { state.permanentlyGone = isDead = true; }

    TemplateOf<ItemBase> grassPrefab;
    int appearAfterTurn = 12;
};

}  // namespace afterhours
