#pragma once

#include <vector>

#include "game/cast/SavedCastMember.h"
#include "game/cast/velmor/VelmorBarter.h"
#include "game/cast/velmor/VelmorStock.h"

namespace afterhours {

class VelmorShopPanel;

struct VelmorSaveData : CastSaveData {
    void Describe(Fields& fields);

    bool requestEntryNext = false;
    bool entryDisabled = false;
    std::vector<ShopItemData> dailyShopItems;
    int lastShopRefreshTurn = -1;
};

// 糖柯, the merchant. He knocks to barter, asks to come in only after a good trade, and keeps a shop once he is in. His
// lines are in VelmorTalks.cpp.
class Velmor final : public SavedCastMember<VelmorSaveData> {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    Talk BuildDoorDialogue(int knockCount) override;
    std::optional<RoomDialogueRoot> BuildRoomDialogue() override;
    void MarkFieldMissionFailed() override;
    void MarkCaughtByInstructor() override;

    // New offers, if this turn has had none yet.
    void EnsureShopIsUpToDate();
    std::vector<ShopItemData>& DailyShopItems() { return state.dailyShopItems; }
    VelmorBarter::Result DoTrade(int assetId);

    float entryRequestChance = 0.5f;
    VelmorBarter barter;
    VelmorStock stock;

private:
    void OnEnterRoom() override;
    void OnTurnEnd() override { EnsureShopIsUpToDate(); }

    void GenerateDailyShop();
    void OpenShop();
    void DisableEntry();

    Talk BuildFieldFailKnock() override;
    Talk BuildCaughtKnock() override;
    Talk BuildTradeDialogue();
    Talk BuildTradeChoice();
    Talk BuildTradeResult(int assetId);
    Talk BuildEntryRequestKnock();
    Talk AboutHisTrade();
    Talk BuildSourceBranch();

    float sourceInfoAffectionRequired = 40;
    Ref<VelmorShopPanel> shopPanel;
};

}  // namespace afterhours
