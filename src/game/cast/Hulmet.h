#pragma once

#include "game/cast/SavedCastMember.h"
#include "game/night/door/IKnockCaller.h"

namespace afterhours {

struct HulmetSaveData : CastSaveData {
    void Describe(Fields& fields);

    int callStudentUseCount = 0;
    int nextCallStudentTurn = 0;
    int pendingForcedStudentTurn = -1;
};

// 铁罐, a gamer who is never without his phone. For a friend he calls a classmate over for the next turn.
class Hulmet final : public SavedCastMember<HulmetSaveData>, public IKnockCaller {
public:
    void Describe(Fields& fields) override;
    std::optional<RoomDialogueRoot> BuildRoomDialogue() override;

    bool CanCallStudent() const;
    void GuaranteeNextTurnKnock();
    // True once for each call, as soon as its turn has come.
    bool TryConsumeForcedStudentKnock(int turn) override;

private:
    Talk BuildFirstKnock() override;
    Talk BuildSecondKnock() override;
    Talk BuildFieldFailKnock() override;
    Talk BuildCaughtKnock() override;
    void OnTurnEnd() override { GrantElderBonus(elderFavorPerTurn); }

    Talk AboutTheGame();
    Talk AboutTheUniform();
    Talk AskForACall();

    // The topic of the uniform, and that of the call.
    bool HasBranchBFavorUnlock() const { return Affection() >= branchBFavorUnlockThreshold; }
    bool HasBranchCFavorUnlock() const { return Affection() >= branchCFavorUnlockThreshold; }
    void ShowPhonePrefab();
    int MaxCalls() const;
    bool IsCallPending() const { return state.pendingForcedStudentTurn >= 0; }

    Template phonePrefab;
    int elderFavorPerTurn = 1;
    float branchBFavorUnlockThreshold = 10;
    float branchCFavorUnlockThreshold = 15;
    int maxCallStudentUses = 2;
    int callStudentCooldownTurns = 5;
};

}  // namespace afterhours
