/*
 * Builds a fixed set of group messages that point the player to items lying at certain sites.
 * Generate pairs each text and turn range with a site and an item from the fields, then inserts or
 * updates the messages one by one. The message id decides which of the two happens, so running it
 * again does not pile up duplicates.
 */
#include "game/missions/DefaultGroupMessages.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/items/ItemBase.h"

namespace afterhours {

namespace {

// One row of the table in Generate, before it is checked and turned into a message.
struct Tip {
    const char* id;
    // Refers to the string in DefaultGroupMessages, so a Tip must not outlive that object.
    const std::string& site;
    ItemBase* item;
    int minTurn;
    int maxTurn;
    const char* text;
};

void UpsertGeneratedGroupMessage(std::vector<GroupMessageEntry>& messages, const Tip& tip) {
    // A tip that is turned down leaves any older message with its id as it was.
    if (IsBlank(tip.site)) return Log::Warning("[PhoneRoomItem] 生成 GroupMessage 失败：{0} 的 siteId 为空。", tip.id);
    if (!tip.item) return Log::Warning("[PhoneRoomItem] 生成 GroupMessage 失败：{0} 的 itemPrefab 为空。", tip.id);
    const auto old = std::ranges::find(messages, std::string(tip.id), &GroupMessageEntry::messageId);
    // The reference is used before the vector can grow again, so it stays valid.
    GroupMessageEntry& entry = old == messages.end() ? messages.emplace_back() : *old;
    // Replaces the whole entry, so changes made by hand to a message with this id are lost.
    entry = {{.minTurn = tip.minTurn, .maxTurn = tip.maxTurn}, tip.id, tip.text, tip.site, tip.item};
}

}  // namespace

void DefaultGroupMessages::Describe(Fields& fields) {
    fields("clearGroupMessagesBeforeGenerate", clearGroupMessagesBeforeGenerate);
    fields("autoSiteShop", autoSiteShop)("autoSiteLobby", autoSiteLobby)("autoSiteElevator", autoSiteElevator);
    fields("autoSiteFloor2", autoSiteFloor2)("autoSiteFloor3", autoSiteFloor3)("autoSiteFloor4", autoSiteFloor4);
    fields("autoSiteFloor5", autoSiteFloor5)("autoSiteFloor6", autoSiteFloor6);
    fields("autoItemPhone", autoItemPhone)("autoItemLaptop", autoItemLaptop)("autoItemSuitcase", autoItemSuitcase);
    fields("autoItemCatEars", autoItemCatEars)("autoItemBellCollar", autoItemBellCollar);
    fields("autoItemIceTea", autoItemIceTea)("autoItemKnife", autoItemKnife)("autoItemFlashlight", autoItemFlashlight);
    fields("autoItemWifi", autoItemWifi)("autoItemSixPack", autoItemSixPack);
}

void DefaultGroupMessages::Generate(std::vector<GroupMessageEntry>& messages) const {
    // The ids are the keys for updating: renaming one adds a new message beside the old one unless
    // the list is cleared first.
    const Tip tips[] = {
        {"vm_auto_shop_icetea", autoSiteShop, autoItemIceTea, 1, 3, "小卖部冰柜旁落了瓶冰红茶,现在去,多半还在。"},
        {"vm_auto_lobby_suitcase", autoSiteLobby, autoItemSuitcase, 1, 4,
         "一楼大厅沙发边丢了只行李箱,人多眼杂,去得慢就没了。"},
        {"vm_auto_lobby_wifi", autoSiteLobby, autoItemWifi, 2, 5, "一楼大厅前台边落了个移动wifi,教官走得勤,下手得快。"},
        {"vm_auto_floor2_phone", autoSiteFloor2, autoItemPhone, 2, 5,
         "二楼窗边搁了部手机,屏都还亮着,像是充完电忘带走了。"},
        {"vm_auto_floor3_flashlight", autoSiteFloor3, autoItemFlashlight, 3, 6,
         "三楼杂物角落落了个手电筒,还能亮,一时半会儿没人来取。"},
        {"vm_auto_floor4_cat_ears", autoSiteFloor4, autoItemCatEars, 4, 7,
         "四楼门口掉了个猫耳朵,像是闹完没收干净,到现在都没见人回来找。"},
        {"vm_auto_floor5_bell_collar", autoSiteFloor5, autoItemBellCollar, 5, 8,
         "五楼走廊落了个铃铛项圈,响得不轻,还一直没人认领。"},
        {"vm_auto_floor6_laptop", autoSiteFloor6, autoItemLaptop, 6, 10,
         "六楼门边搁了台电脑,人先没影了,东西倒还留着。"},
        {"vm_auto_elevator_knife", autoSiteElevator, autoItemKnife, 2, 10,
         "电梯角落落了把瑞士军刀,看着挺新,像是顺手塞忘了。"},
        {"vm_auto_elevator_sixpack", autoSiteElevator, autoItemSixPack, 3, 10,
         "电梯门缝旁卡了盒六连包,来路不问,拿到就是赚到。"},
    };
    // Clearing comes first and takes messages from other sources along. If no tip then has both a
    // site and an item, the list stays empty.
    if (clearGroupMessagesBeforeGenerate) messages.clear();
    for (const Tip& tip : tips) UpsertGeneratedGroupMessage(messages, tip);
}

}  // namespace afterhours
