/*
 * Runs the merchant's state between knocks, trades and turns. A successful trade may set a flag
 * that turns his next ordinary knock into a request to come in, while a failed mission or being
 * caught clears that flag and bars further requests. The shop's offers are drawn at most once per
 * turn, by whichever entry point asks first, and are saved with the turn they belong to.
 */
#include "game/cast/velmor/Velmor.h"

#include <utility>

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/cast/velmor/VelmorShopPanel.h"
#include "game/night/NightGameManager.h"
#include "game/progress/GameStatsTracker.h"
#include "game/settings/Reach.h"

namespace afterhours {

void VelmorSaveData::Describe(Fields& fields) {
    fields("baseSaveData", baseSaveData, Reach::StateText)("requestEntryNext", requestEntryNext)("entryDisabled",
                                                                                                 entryDisabled);
    // The offers and their turn belong together: with only one of them restored, the shop could
    // redraw within a turn or keep old goods.
    fields("dailyShopItems", dailyShopItems, Reach::Names)("lastShopRefreshTurn", lastShopRefreshTurn,
                                                           Reach::TurnOrNone);
}

void Velmor::Describe(Fields& fields) {
    CastMember::Describe(fields);
    fields("entryRequestChance", entryRequestChance)("sourceInfoAffectionRequired", sourceInfoAffectionRequired);
    barter.Describe(fields);
    stock.Describe(fields);
}

void Velmor::Initialize() {
    SavedCastMember::Initialize();
    // Inactive objects are searched too, so a panel that is switched off in the scene is still
    // found.
    shopPanel = FindFirst<VelmorShopPanel>(Inactive::Include);
    if (!shopPanel) Log::Warning("[Velmor] 场景中未找到 VelmorShopPanel，商店功能将无法使用！");
    EnsureShopIsUpToDate();
}

Talk Velmor::BuildDoorDialogue(int /*knockCount*/) {
    EnsureShopIsUpToDate();
    if (FieldMissionFailed()) return BuildFieldFailKnock();
    if (WasCaughtByInstructor()) return BuildCaughtKnock();
    // The exchange uses the request up, so he asks once for each successful roll. The two special
    // knocks return earlier and do not reach it.
    const bool pleads = !state.entryDisabled && std::exchange(state.requestEntryNext, false);
    return pleads ? BuildEntryRequestKnock() : BuildTradeDialogue();
}

VelmorBarter::Result Velmor::DoTrade(int assetId) {
    VelmorBarter::Result result = barter.DoTrade(assetId);
    // Each completed trade rolls anew and overwrites the previous result, so a second trade can
    // also cancel a pending request. A failed trade leaves the flag as it was.
    if (result.outcome == VelmorBarter::Outcome::Traded && !state.entryDisabled) {
        state.requestEntryNext = Random::Chance(entryRequestChance);
    }
    return result;
}

void Velmor::MarkFieldMissionFailed() {
    CastMember::MarkFieldMissionFailed();
    DisableEntry();
}

void Velmor::MarkCaughtByInstructor() {
    CastMember::MarkCaughtByInstructor();
    DisableEntry();
}

void Velmor::DisableEntry() {
    state.requestEntryNext = false;
    state.entryDisabled = true;
}

void Velmor::OnEnterRoom() {
    if (GameStatsTracker::Instance) GameStatsTracker::Instance->ReportVelmorEntered();
    Log::Info("[Velmor] 糖柯成功进入房间，已上报糖柯进门成就");
}

void Velmor::EnsureShopIsUpToDate() {
    // The initial -1 is below turn 0, so the first call with a night manager draws offers. After a
    // draw on turn 3, further calls do nothing until turn 4.
    if (NightGameManager::Instance && state.lastShopRefreshTurn < CurrentTurn()) GenerateDailyShop();
}

void Velmor::GenerateDailyShop() {
    // The turn is recorded even if nothing can be drawn, so an empty pool is not tried again, or
    // warned about, at every call in the same turn.
    state.lastShopRefreshTurn = CurrentTurn();
    state.dailyShopItems = stock.DrawOffers(Affection());
    if (stock.shopItemPool.empty())
        return Log::Warning("[Velmor] {0} 未配置 shopItemPool，无法生成商品！", ObjectName());
    Log::Info("[Velmor] 商店已在第 {0} 回合刷新进货，共 {1} 件商品！", CurrentTurn(), state.dailyShopItems.size());
}

void Velmor::OpenShop() {
    // The conversation is closed first, whether or not there is a panel to open.
    ExitRoomDialogue();
    if (!shopPanel) return Log::Error("[Velmor] 商店面板引用为空，无法打开商店！");
    shopPanel->Open(this);
}

}  // namespace afterhours
