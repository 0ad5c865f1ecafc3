/*
 * Holds the sites and items for the tips, which Generate turns into messages in a list owned by
 * the caller.
 */
#pragma once

#include <string>
#include <vector>

#include "game/missions/PhoneEntries.h"

namespace afterhours {

// Writes the ten tips of the early evening for the sites and items that level data gives it.
class DefaultGroupMessages {
public:
    void Describe(Fields& fields);
    void Generate(std::vector<GroupMessageEntry>& messages) const;

private:
    // When false, Generate keeps the other messages and updates its own by id.
    bool clearGroupMessagesBeforeGenerate = true;
    std::string autoSiteShop = "小卖部";
    // Two tips share the lobby and two the elevator, so blanking either name drops both of its
    // tips.
    std::string autoSiteLobby = "酒店一楼大厅";
    std::string autoSiteFloor2 = "二楼";
    std::string autoSiteFloor3 = "三楼";
    std::string autoSiteFloor4 = "四楼";
    std::string autoSiteFloor5 = "五楼";
    std::string autoSiteFloor6 = "六楼";
    std::string autoSiteElevator = "电梯";
    // The items have no default here; a tip whose item is unset is skipped with a warning.
    TemplateOf<ItemBase> autoItemPhone;
    TemplateOf<ItemBase> autoItemLaptop;
    TemplateOf<ItemBase> autoItemSuitcase;
    TemplateOf<ItemBase> autoItemCatEars;
    TemplateOf<ItemBase> autoItemBellCollar;
    TemplateOf<ItemBase> autoItemIceTea;
    TemplateOf<ItemBase> autoItemKnife;
    TemplateOf<ItemBase> autoItemFlashlight;
    TemplateOf<ItemBase> autoItemWifi;
    TemplateOf<ItemBase> autoItemSixPack;
};

}  // namespace afterhours
