/*
 * Answers questions about a rarity from the RarityConfig asset. The look-ups go through GetEntry,
 * which asks for the asset at each call and returns null if the table or the row is missing; each
 * caller then falls back on a value of its own.
 */
#include "game/items/RarityConfig.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace afterhours {

void RarityConfig::RarityEntry::Describe(Fields& fields) {
    fields("rarity", rarity)("color", color)("displayName", displayName)("defaultWeight", defaultWeight);
}

void RarityConfig::Describe(Fields& fields) {
    fields("entries", entries);
}

RarityConfig* RarityConfig::Instance() {
    auto* config = Assets::Find<RarityConfig>("RarityConfig");
    if (!config) Log::Error("[RarityConfig] 未在 assets/data 找到配置资源！请创建名为 RarityConfig 的数据资产。");
    return config;
}

const RarityConfig::RarityEntry* RarityConfig::GetEntry(ItemRarity rarity) {
    const RarityConfig* config = Instance();
    if (!config) return nullptr;
    const auto entry = std::ranges::find(config->entries, rarity, &RarityEntry::rarity);
    // If a rarity is listed twice, the first row stands. The pointer leads into the asset's own
    // list, so a change to that list can invalidate it.
    if (entry != config->entries.end()) return &*entry;
    Log::Warning("[RarityConfig] 未找到 {0} 的配置，请检查 Inspector 中的 Entries 列表。", rarity);
    return nullptr;
}

Color RarityConfig::GetColor(ItemRarity rarity) {
    const RarityEntry* entry = GetEntry(rarity);
    return entry ? entry->color : Color::White;
}

std::string RarityConfig::GetName(ItemRarity rarity) {
    const RarityEntry* entry = GetEntry(rarity);
    // A row with a blank name still gives its colour and weight; only the name falls back on the
    // enum value.
    return entry && !IsBlank(entry->displayName) ? entry->displayName : Format("{0}", rarity);
}

float RarityConfig::GetDefaultWeight(ItemRarity rarity) {
    const RarityEntry* entry = GetEntry(rarity);
    return entry ? entry->defaultWeight : 1;
}

std::string RarityConfig::Colorize(std::string_view text, ItemRarity rarity) {
    // In the default table Trash has 0.6 in each channel, which is 153 of 255, so its text is
    // marked with #999999.
    return Format("<color=#{0}>{1}</color>", GetColor(rarity).HexRgb(), text);
}

}  // namespace afterhours
