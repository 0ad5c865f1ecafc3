#pragma once

#include <vector>

#include "game/cast/SavedCastMember.h"

namespace afterhours {

class MarboltDancePlayer;

struct MarboltSaveData : CastSaveData {
    void Describe(Fields& fields);

    int doorProgress = 0;  // A Marbolt::DoorProgress.
    bool premiumRewardUnlocked = false;
    bool roomPairClaimed = false;
};

// 獾獾, a bear who peddles banana milk. He pays for food and drink in his own products, and in the premium line if he
// had to knock twice. His lines are in MarboltTalks.cpp.
class Marbolt final : public SavedCastMember<MarboltSaveData> {
public:
    enum class DoorProgress { FirstKnockPending, WaitingSecondKnock, Finished };

    void Describe(Fields& fields) override;
    float GetDrawProbability(int studentsAlreadyDrawn) const override;
    Talk BuildDoorDialogue(int knockCount) override;
    std::optional<RoomDialogueRoot> BuildRoomDialogue() override;
    void OnDrop(const PointerEvent& event) override;

    DoorProgress Progress() const { return static_cast<DoorProgress>(state.doorProgress); }

    float secondKnockChance = 0.6f;

private:
    void AfterRestore() override;
    void OnAfterRoomDialogueEnd() override;

    Talk BuildFirstKnock() override;
    Talk BuildSecondKnock() override;
    Talk BuildFieldFailKnock() override;
    Talk BuildCaughtKnock() override;
    Talk BearAngryThen();
    Talk BuildMissionSuccessReturnDialogue();
    Talk BuildMilkOfferAfterRejectBranch();
    Talk BuildBananaOfferBranch();
    Talk BuildMealOfferBranch();
    Talk BuildMilkRoomBranch();
    Talk BuildDanceBranch();

    // Steps that answer the knock and move his door story on.
    Talk MovesIn(bool withPremiumGoods);
    Talk LeavesForGood(std::vector<Ref<ItemBase>> gifts = {});
    Talk LeavesSadly();

    void SetProgress(DoorProgress progress) { state.doorProgress = static_cast<int>(progress); }
    void ClaimRoomPair();
    void TryGiveFeedReward(const ItemBase& fed);
    bool IsOwnProduct(int assetId) const;
    void GiveConfiguredItem(const ItemBase* kind) const;
    void TryPlayDance();
    MarboltDancePlayer* GetDancePlayer() const;

    TemplateOf<ItemBase> bananaItem;
    TemplateOf<ItemBase> milkItem;
    TemplateOf<ItemBase> premiumBananaItem;
    TemplateOf<ItemBase> premiumMilkItem;
    std::vector<Ref<AudioClip>> rewardSfxPool;
};

}  // namespace afterhours
