/*
 * Connects the phone to the room's dialogue, to the change of turns and to the save. What the
 * phone shows comes from two caches of draws, filled when a turn begins or at the first look in
 * that turn, whichever comes first. The save holds ids and no entries. Restoring matches them
 * against deliveryEntries and groupMessages, so both lists must be filled before RestoreSaveState
 * runs.
 */
#include "game/missions/PhoneRoomItem.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/items/InventoryManager.h"
#include "game/night/NightGameManager.h"
#include "game/settings/Reach.h"

namespace afterhours {

namespace {

// The sets of ids are saved as plain lists, and each cache as one record per turn.
struct PhoneRoomItemSaveState : InteractableItem::BaseItemSaveState {
    void Describe(Fields& fields) {
        BaseItemSaveState::Describe(fields);
        fields("readMessageIds", readMessageIds, Reach::Names.Once(), Reach::Key);
        fields("consumedMessageIds", consumedMessageIds, Reach::Names.Once(), Reach::Key);
        fields("cachedDeliveryOptions", cachedDeliveryOptions, Reach::Names.Once("turn").LastCopyStands());
        fields("cachedGroupMessages", cachedGroupMessages, Reach::Names.Once("turn").LastCopyStands());
    }

    std::vector<std::string> readMessageIds;
    std::vector<std::string> consumedMessageIds;
    std::vector<TurnIdCacheData> cachedDeliveryOptions;
    std::vector<TurnIdCacheData> cachedGroupMessages;
};

// The ids that name one of the messages: only those can be read, so only those are kept, and what is saved again is
// never more than a read keeps.
std::set<std::string> IdSet(std::vector<std::string> ids, const std::vector<GroupMessageEntry>& messages) {
    std::erase_if(ids, [&](const std::string& id) {
        return IsBlank(id) || std::ranges::find(messages, id, &GroupMessageEntry::MessageId) == messages.end();
    });
    return {ids.begin(), ids.end()};
}

}  // namespace

void PhoneRoomItem::Describe(Fields& fields) {
    InventoryLinkedRoomItem::Describe(fields);
    fields("phoneIdleText", phoneIdleText)("deliveryMenuLabel", deliveryMenuLabel);
    fields("groupChatMenuLabel", groupChatMenuLabel)("backToMainLabel", backToMainLabel)("leaveLabel", leaveLabel);
    fields("deliveryOptionsShownPerTurn", deliveryOptionsShownPerTurn)("deliveryIdleText", deliveryIdleText);
    fields("noDeliveryOptionText", noDeliveryOptionText)("deliveryEntries", deliveryEntries);
    fields("groupChatIdlePrefix", groupChatIdlePrefix)("noNewGroupMessageText", noNewGroupMessageText);
    fields("groupMessagesShownPerTurn", groupMessagesShownPerTurn)("groupMessages", groupMessages);
    fields("insufficientMoneyText", insufficientMoneyText)("orderSuccessPrefix", orderSuccessPrefix);
    fields("queuedDeliveryTextFormat", queuedDeliveryTextFormat)("orderFailedText", orderFailedText);
    fields("successOrderSound", successOrderSound)("failOrderSound", failOrderSound);
    defaultMessages.Describe(fields);
    fields.Action("GenerateDefaultGroupMessages", [this] { GenerateDefaultGroupMessages(); });
}

void PhoneRoomItem::OnCreated() {
    InventoryLinkedRoomItem::OnCreated();
    // The first phone keeps Instance. A later one has already gone through the base's set-up at
    // this point and goes on existing, but it is not reached through Instance.
    if (Instance) return Log::Warning("[PhoneRoomItem] 场景中存在多个 PhoneRoomItem，后创建的不会成为 Instance。");
    Instance = this;
}

void PhoneRoomItem::OnEnabled() {
    InventoryLinkedRoomItem::OnEnabled();
    RegisterDeliveryPrefabs();
}

// The results are dropped on purpose: the calls fix the draws of the new turn at its start, judged
// by what has been read up to then. Turns below 1 are skipped because CurrentTurn() never gives
// one, so nobody would look at such a draw.
void PhoneRoomItem::HandleTurnAdvanced(int turn) {
    if (turn <= 0) return;
    DeliveryOptionsFor(turn);
    GroupMessagesFor(turn);
}

std::optional<RoomDialogueRoot> PhoneRoomItem::BuildRoomDialogue() {
    // The labels are copied when the dialogue is built, while the idle line is a function, so the
    // balance in it is read when the line is picked.
    return RoomDialogueRoot{
        .PickIdleLine = [this] { return WithBalance(phoneIdleText); },
        .Options =
            {
                {deliveryMenuLabel, [this] { return DeliveryBranch(); }},
                {groupChatMenuLabel, Reply([this] { return ReadGroupMessagesAndBuildText(); })},
            },
        .LeaveLabel = leaveLabel,
    };
}

// `act` is wrapped and not called here, so building the menu does not by itself mark messages as
// read. It is captured by value because the returned talk outlives this call.
Talk PhoneRoomItem::Reply(std::function<std::string()> act) const {
    return {talk::Later([act] { return talk::Npc(act()); }), talk::PlayerSay(backToMainLabel)};
}

// Without a night manager the phone behaves as on turn 1, which is also the default minTurn of an
// entry.
int PhoneRoomItem::CurrentTurn() {
    return NightGameManager::Instance ? std::max(1, NightGameManager::Instance->CurrentTurn()) : 1;
}

std::string PhoneRoomItem::WithBalance(const std::string& text) {
    return Format("{0}\n当前余额：¥{1:F0}", text, InventoryManager::Instance ? InventoryManager::Instance->Money() : 0);
}

std::string PhoneRoomItem::CaptureSaveState() const {
    // The values are matched to the members by position, the base first, so this order must follow
    // PhoneRoomItemSaveState. The two lists of ids have the same type, and swapping them would
    // still compile.
    return Json::Compact(PhoneRoomItemSaveState{
        CaptureBaseState(),
        {readGroupMessageIds.begin(), readGroupMessageIds.end()},
        {consumedGroupMessageIds.begin(), consumedGroupMessageIds.end()},
        deliveryOptionsCache.Capture(),
        groupMessageOptionsCache.Capture(),
    });
}

// Empty text leaves the phone as it is. Otherwise the whole text is parsed before any of the
// phone's own members change, so a failed parse throws with the read ids, consumed ids and draws
// untouched.
void PhoneRoomItem::RestoreSaveState(const std::string& text) {
    if (text.empty()) return;
    std::string error;
    const auto state = Json::Parse<PhoneRoomItemSaveState>(text, &error);
    if (!state) {
        // The base still takes its two flags, if the text has them whole; the rest of the phone keeps its start.
        try {
            InventoryLinkedRoomItem::RestoreSaveState(text);
        } catch (const DataError&) {
        }
        throw DataError("[PhoneRoomItem] 存档恢复失败：" + error);
    }
    RestoreBaseState(*state);
    readGroupMessageIds = IdSet(state->readMessageIds, groupMessages);
    consumedGroupMessageIds = IdSet(state->consumedMessageIds, groupMessages);
    // A saved turn whose ids have all been dropped still counts as drawn. It stays empty instead
    // of being rolled again.
    deliveryOptionsCache.Restore(state->cachedDeliveryOptions, deliveryEntries);
    groupMessageOptionsCache.Restore(state->cachedGroupMessages, groupMessages);
}

}  // namespace afterhours
