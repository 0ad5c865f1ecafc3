#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/missions/DefaultGroupMessages.h"
#include "game/missions/PhoneEntries.h"
#include "game/missions/TurnDraws.h"
#include "game/night/room/InventoryLinkedRoomItem.h"

namespace afterhours {

// The phone in the room. Each turn it offers a few things to order (PhoneDeliveries.cpp) and a few messages of the
// group chat, whose tips a field mission can follow (PhoneGroupChat.cpp).
class PhoneRoomItem : public InventoryLinkedRoomItem, public Singleton<PhoneRoomItem> {
public:
    struct SiteReward {
        ItemBase* itemPrefab;
        int amount;
    };

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override;
    std::optional<RoomDialogueRoot> BuildRoomDialogue() override;
    std::string CaptureSaveState() const override;
    void RestoreSaveState(const std::string& text) override;

    void HandleTurnAdvanced(int turn);

    // The template that an order stands for, or none.
    static ItemBase* TryGetDeliveryPrefab(const std::string& orderKey);
    const std::vector<DeliveryEntry>& GetDeliveryOptionsForCurrentTurn() { return DeliveryOptionsFor(CurrentTurn()); }
    // Gives the phone's reply.
    std::string ExecuteOrder(const DeliveryEntry& entry);

    const std::vector<GroupMessageEntry>& GetGroupMessagesForCurrentTurn() { return GroupMessagesFor(CurrentTurn()); }
    std::string ReadGroupMessagesAndBuildText();
    std::optional<std::string> TryGetKnownSiteIntelPreview(const std::string& siteId) const;
    // Call it until it gives nothing: one such pass hands out each known tip about the site once.
    std::optional<SiteReward> TryConsumeKnownSiteReward(const std::string& siteId);

    // An aid for writing level data; play never calls it.
    void GenerateDefaultGroupMessages();

    std::vector<DeliveryEntry> deliveryEntries;
    std::vector<GroupMessageEntry> groupMessages;

private:
    static int CurrentTurn();
    static std::string WithBalance(const std::string& text);

    void RegisterDeliveryPrefabs() const;
    const std::vector<DeliveryEntry>& DeliveryOptionsFor(int turn);
    Talk DeliveryBranch();
    std::string OrderConfirmation(const DeliveryEntry& entry, int delay) const;
    // Speaks what `act` answers, then offers the way back.
    Talk Reply(std::function<std::string()> act) const;

    const std::vector<GroupMessageEntry>& GroupMessagesFor(int turn);
    bool IsKnownTip(const GroupMessageEntry& message, const std::string& siteId) const;

    std::string phoneIdleText = "手机亮着屏幕，要做什么？";
    std::string deliveryMenuLabel = "点外卖";
    std::string groupChatMenuLabel = "查看群聊消息";
    std::string backToMainLabel = "返回主菜单";
    std::string leaveLabel = "收起手机";
    int deliveryOptionsShownPerTurn = 3;
    std::string deliveryIdleText = "现在能点这些：";
    std::string noDeliveryOptionText = "现在暂时刷不出新的外卖。";
    std::string groupChatIdlePrefix = "消息刷出来了：";
    std::string noNewGroupMessageText = "现在没刷出新的有用消息。";
    int groupMessagesShownPerTurn = 3;
    std::string insufficientMoneyText = "余额不足，点不了这个。";
    std::string orderSuccessPrefix = "下单成功：";
    static constexpr const char* DefaultQueuedDeliveryText = "骑手会在大约 {0} 个回合后送达。";
    std::string queuedDeliveryTextFormat = DefaultQueuedDeliveryText;
    std::string orderFailedText = "下单失败，配送系统暂时不可用。";
    Ref<AudioClip> successOrderSound;
    Ref<AudioClip> failOrderSound;
    DefaultGroupMessages defaultMessages;

    TurnDraws<DeliveryEntry, &DeliveryEntry::OrderKey> deliveryOptionsCache;
    TurnDraws<GroupMessageEntry, &GroupMessageEntry::MessageId> groupMessageOptionsCache;
    std::set<std::string> readGroupMessageIds;
    std::set<std::string> consumedGroupMessageIds;
    std::set<std::string> paidInThisPass;
};

}  // namespace afterhours
