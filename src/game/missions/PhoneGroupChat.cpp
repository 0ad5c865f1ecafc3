// The phone's group chat, and the tips in it that a field mission can follow.

#include "game/missions/PhoneRoomItem.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/items/ItemBase.h"

namespace afterhours {

// The filter runs only while the turn has no draw yet. Reading a message therefore leaves it in
// the draw already made and keeps it out of the draws of later turns.
const std::vector<GroupMessageEntry>& PhoneRoomItem::GroupMessagesFor(int turn) {
    return groupMessageOptionsCache.For(turn, groupMessages, groupMessagesShownPerTurn, [this](const auto& message) {
        const std::string id = message.MessageId();
        return !IsBlank(message.messageText) && !readGroupMessageIds.contains(id) &&
               !consumedGroupMessageIds.contains(id);
    });
}

// Looking marks the whole draw of the turn as read, which is what turns its tips into known ones.
// A second look in the same turn shows the same lines, since the draw is kept.
std::string PhoneRoomItem::ReadGroupMessagesAndBuildText() {
    std::vector<std::string> lines;
    for (const GroupMessageEntry& message : GetGroupMessagesForCurrentTurn()) {
        readGroupMessageIds.insert(message.MessageId());
        if (!IsBlank(message.messageText)) lines.push_back("- " + message.messageText);
    }
    return groupChatIdlePrefix + "\n" + (lines.empty() ? noNewGroupMessageText : Join(lines, "\n"));
}

bool PhoneRoomItem::IsKnownTip(const GroupMessageEntry& message, const std::string& siteId) const {
    if (IsBlank(siteId) || message.siteId != siteId || !message.guaranteedItemPrefab) return false;
    return readGroupMessageIds.contains(message.MessageId()) && !consumedGroupMessageIds.contains(message.MessageId());
}

std::optional<std::string> PhoneRoomItem::TryGetKnownSiteIntelPreview(const std::string& siteId) const {
    std::vector<std::string> names;
    for (const GroupMessageEntry& message : groupMessages) {
        if (IsKnownTip(message, siteId)) names.push_back(message.WithAmount(message.guaranteedItemPrefab->itemName));
    }
    if (names.empty()) return std::nullopt;
    return "<color=#AADDFF>群聊情报：这里可能带回 " + Join(names, "、") + "</color>";
}

// Each call pays out one tip, and paidInThisPass moves the next call on to another. With two known
// tips, calls one and two return rewards, and call three returns nothing and clears the set for
// the next pass. A tip that is not consumed stays known, so without the set a caller that loops
// until nothing comes would never stop.
std::optional<PhoneRoomItem::SiteReward> PhoneRoomItem::TryConsumeKnownSiteReward(const std::string& siteId) {
    for (const GroupMessageEntry& message : groupMessages) {
        // The order matters: an id enters the set only after the message has passed as a known
        // tip.
        if (!IsKnownTip(message, siteId) || !paidInThisPass.insert(message.MessageId()).second) continue;
        if (message.consumeOnSuccess) consumedGroupMessageIds.insert(message.MessageId());
        return SiteReward{message.guaranteedItemPrefab, message.Amount()};
    }
    paidInThisPass.clear();
    return std::nullopt;
}

void PhoneRoomItem::GenerateDefaultGroupMessages() {
    defaultMessages.Generate(groupMessages);
    // The draws hold copies of the old entries, so they have to go when the list is replaced.
    groupMessageOptionsCache.Clear();
    Log::Info("[PhoneRoomItem] 已一键生成 {0} 条 GroupMessages。", groupMessages.size());
}

}  // namespace afterhours
