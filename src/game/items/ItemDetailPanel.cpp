/*
 * Fills the detail pane from a stack, or clears it and shows a hint when there is none. The hint
 * is chosen separately and remembered, so going back to the empty state repeats the same text
 * until another is set. Random tips and mission results both end in UseEmptyHint, which supplies
 * the default for blank text.
 */
#include "game/items/ItemDetailPanel.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/render/Picture.h"
#include "engine/ui/IfPresent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/items/ItemBase.h"
#include "game/items/RarityConfig.h"

namespace afterhours {
namespace {

constexpr auto DefaultEmptyHint = "点击物品\n查看详情";

// "手电筒 ×2、行李箱", in order of first appearance.
std::string Summarize(const std::vector<std::string>& names) {
    std::vector<std::string> parts;
    for (auto name = names.begin(); name != names.end(); ++name) {
        // A name is handled only where it first appears, since find stops at that place. For A, B,
        // A the third entry is skipped and the result is "A ×2、B".
        if (IsBlank(*name) || std::ranges::find(names, *name) != name) continue;
        const auto count = std::ranges::count(names, *name);
        parts.push_back(count > 1 ? Format("{0} ×{1}", *name, count) : *name);
    }
    return Join(parts, "、");
}

}  // namespace

void ItemDetailPanel::Describe(Fields& fields) {
    fields("iconImage", iconImage)("nameText", nameText)("rarityText", rarityText)("quantityText", quantityText);
    fields("descriptionText", descriptionText)("effectText", effectText);
    fields("emptyHint", emptyHint)("emptyHintText", emptyHintText)("emptyHintPool", emptyHintPool);
}

void ItemDetailPanel::Show(const ItemBase* item) {
    if (!item) return ShowEmpty();
    SetActive(emptyHint, false);
    ShowIcon(item);
    SetText(nameText, RarityConfig::Colorize(item->itemName, item->rarity));
    SetText(rarityText, RarityConfig::GetColoredName(item->rarity));
    SetText(quantityText, Format("数量：{0}", item->quantity));
    SetText(descriptionText, Trim(item->description));
    ShowEffects(item->GetEffectDescriptionOnly(true));
}

void ItemDetailPanel::ShowEmpty() {
    // Covers a pane that is shown empty before anyone has chosen a hint.
    if (currentEmptyHint.empty()) UseRandomEmptyHint();
    SetActive(emptyHint, true);
    ShowIcon(nullptr);
    for (Label* label : {nameText, rarityText, quantityText, descriptionText}) SetText(label, "");
    ShowEffects("");
}

void ItemDetailPanel::ShowIcon(const ItemBase* item) {
    if (!iconImage) return;
    iconImage->picture = item ? item->icon : nullptr;
    // An item without an icon switches the image off, so no blank square is left.
    iconImage->SetEnabled(iconImage->picture);
}

void ItemDetailPanel::ShowEffects(const std::string& text) {
    SetText(effectText, text);
    // Hides the label as well when there is no text, whereas the other labels are only emptied.
    SetActive(effectText, !text.empty());
}

void ItemDetailPanel::UseRandomEmptyHint() {
    // Pick is reached only with a non-empty pool; an empty one leads to the default hint.
    UseEmptyHint(emptyHintPool.empty() ? "" : Random::Pick(emptyHintPool));
}

void ItemDetailPanel::UseEmptyHint(const std::string& hint) {
    currentEmptyHint = IsBlank(hint) ? DefaultEmptyHint : hint;
    // The label is looked up once, when it was not assigned. Inactive objects are included because
    // Show hides the hint, and a hint may be set while it is hidden.
    if (!emptyHintText && emptyHint) emptyHintText = emptyHint->GetInChildren<Label>(Inactive::Include);
    SetText(emptyHintText, currentEmptyHint);
}

void ItemDetailPanel::UseFieldMissionResultHint(const std::string& harvestHint,
                                                const std::vector<std::string>& lostItemNames) {
    const std::string summary = Summarize(lostItemNames);
    const std::string lost = summary.empty() ? "" : "<color=#FFB7B7>打野损失</color>\n失去了：" + summary;
    // The outer Trim removes the blank lines when either part is missing. If both are, the text is
    // blank and the default hint takes over.
    UseEmptyHint(Trim(Trim(harvestHint) + "\n\n" + lost));
}

}  // namespace afterhours
