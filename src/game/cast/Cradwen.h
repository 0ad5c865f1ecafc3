/*
 * Declares a character whose help depends on the player's supplies, with the record of help
 * already given. The two counts in the record are measured against maxGiftCount and
 * maxStateAidCount, so a limit of 0 shuts off that kind of help.
 */
#pragma once

#include "game/cast/SavedCastMember.h"

namespace afterhours {

struct CradwenSaveData : CastSaveData {
    void Describe(Fields& fields);

    int giftCount = 0;
    int stateAidCount = 0;
};

// 蜜昀, a footballer who never comes empty-handed. When supplies run low he shares his own, and helps the others to
// make theirs last.
class Cradwen final : public SavedCastMember<CradwenSaveData> {
public:
    void Describe(Fields& fields) override;
    std::optional<RoomDialogueRoot> BuildRoomDialogue() override;

private:
    Talk BuildFirstKnock() override;
    Talk BuildSecondKnock() override;
    Talk BuildFieldFailKnock() override;
    Talk BuildCaughtKnock() override;
    void OnTurnEnd() override;

    std::string PickIdleLine() const;
    Talk AskForABite();
    Talk ThankHim();
    Talk AboutFootball();
    Talk AskForStateAid();
    Talk Gives(const TemplateOf<ItemBase>& kind, int quantity);

    static float CountFood();
    static float CountDrink();
    // Stricter than IsSupplyVeryLow at a positive threshold: a single point of food or drink is
    // enough to make it false.
    static bool IsSupplyGone() { return CountFood() <= 0 && CountDrink() <= 0; }
    bool IsSupplyVeryLow() const;
    bool IsCrowded() const;

    TemplateOf<ItemBase> snowCakePrefab;
    TemplateOf<ItemBase> waterPrefab;
    TemplateOf<ItemBase> milkCandyPrefab;
    TemplateOf<ItemBase> nubbelMilkPrefab;
    // Compared with the total hunger and thirst values from the inventory, not with a number of
    // items.
    int lowSupplyThreshold = 10;
    int maxGiftCount = 3;
    int crowdedThreshold = 5;
    int maxStateAidCount = 2;
    int aidFoodQty = 3;
    int aidDrinkQty = 3;
};

}  // namespace afterhours
