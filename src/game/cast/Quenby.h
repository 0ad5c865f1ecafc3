/*
 * Declares the character together with the tuning values for his draw boost and his affection
 * topics. The initial values below hold unless Describe's fields replace them.
 */
#pragma once

#include "game/cast/CastMember.h"

namespace afterhours {

// 墨枝, who is half a cat. He knocks more often while the player carries something he likes.
class Quenby final : public CastMember {
public:
    void Describe(Fields& fields) override;
    float GetDrawProbability(int studentsAlreadyDrawn) const override;
    std::optional<RoomDialogueRoot> BuildRoomDialogue() override;

    int DebugDrawBoostItemAssetId() const { return AssetIdOf(drawBoostItemPrefab); }
    bool DebugHasDrawBoost() const { return HasDrawBoostItem(); }

private:
    Talk BuildFirstKnock() override;
    Talk BuildSecondKnock() override;
    Talk BuildFieldFailKnock() override;
    Talk BuildCaughtKnock() override;
    // Runs at the end of a turn, whether or not the boost item is in the bag.
    void OnTurnEnd() override { GrantElderBonus(elderFavorPerTurn); }

    // Tests for presence, not quantity: three of the item boost the draw no more than one does.
    bool HasDrawBoostItem() const { return CountInBag(drawBoostItemPrefab) > 0; }
    Talk AboutCartoons();
    Talk AboutHisName();
    Talk AboutFriendship();

    TemplateOf<ItemBase> drawBoostItemPrefab;
    float drawBoostMultiplier = 1.5f;
    int elderFavorPerTurn = 1;
    float nameDialogueFavorThreshold = 60;
    float loveDialogueFavorThreshold = 100;
};

}  // namespace afterhours
