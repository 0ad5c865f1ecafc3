/*
 * Carries out what a stack can do by way of the effects on the same object. The effects are
 * collected once, sorted by priority and cached; checking, applying, describing and mission
 * returns then go through the enabled ones. Apply asks CanApply first, so effects run only after
 * the whole item has been accepted. Clone makes new stacks from a template, and the inventory does
 * the storing.
 */
#include "game/items/ItemBase.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/Material.h"
#include "engine/render/Picture.h"
#include "game/items/FieldMissionCarryableTag.h"
#include "game/items/InventoryManager.h"
#include "game/items/RarityConfig.h"
#include "game/items/effects/HungerModifyEffect.h"
#include "game/items/effects/ThirstModifyEffect.h"
#include "game/settings/AudioManager.h"

namespace afterhours {
namespace {

// Effects that lower the value count as 0 instead of offsetting the others: +20 and -5 give 20,
// not 15.
template <class Effect>
float TotalPositiveAmount(const ItemBase& item) {
    float total = 0;
    for (const Effect* effect : item.EnabledEffects<Effect>()) total += std::max(0.f, effect->modifyAmount);
    return total;
}

// Drops blank text, so that joining the lines leaves no empty ones.
void AddLine(std::vector<std::string>& lines, std::string_view text) {
    if (!IsBlank(text)) lines.push_back(Trim(text));
}

}  // namespace

void ItemBase::Describe(Fields& fields) {
    fields("assetId", assetId)("itemName", itemName)("description", description)("rarity", rarity);
    fields("icon", icon)("customMaterial", customMaterial);
    fields("quantity", quantity)("stackable", stackable)("maxStackSize", maxStackSize);
    fields("acquireSound", acquireSound)("useSound", useSound)("clickSound", clickSound);
    fields("debugAddAmount", debugAddAmount);
    fields.Action("DebugAddToCurrentInventory", [this] { DebugAddToCurrentInventory(); });
}

std::string ItemBase::ToString() const {
    return Format("[{0}] {1} x{2} (id:{3})", RarityConfig::GetName(rarity), itemName, quantity, assetId);
}

void ItemBase::PlayAcquireSound() {
    AudioManager::PlaySFX(acquireSound);
}

void ItemBase::PlayUseSound() {
    AudioManager::PlaySFX(useSound);
}

void ItemBase::PlayClickSound() {
    AudioManager::PlaySFX(clickSound);
}

std::vector<ItemEffect*> ItemBase::GetAllEffects() const {
    // An empty cache means "not collected yet", so an item without effects searches again on each
    // call.
    if (effects.empty()) CollectEffects();
    std::vector<ItemEffect*> alive(effects.begin(), effects.end());
    // Effects destroyed since they were collected leave null references in the cache.
    std::erase(alive, nullptr);
    return alive;
}

// Collects again even if the cache is filled, which is how an effect added later gets in. It also
// sets the owner, which the lazy path in GetAllEffects does not.
void ItemBase::RefreshEffects() {
    CollectEffects();
    for (ItemEffect* effect : effects) effect->SetOwner(this);
}

void ItemBase::CollectEffects() const {
    std::vector<ItemEffect*> found = Owner().GetAll<ItemEffect>();
    // Stable, so effects of equal priority keep their order on the object: priorities 10, 0, 10
    // become 0, first 10, second 10.
    std::ranges::stable_sort(found, {}, &ItemEffect::executionPriority);
    effects.assign(found.begin(), found.end());
}

// Asks every enabled effect rather than stopping at the first refusal, so the player sees all the
// reasons at once, one to a line. A refusal without a reason is passed over and does not block the
// use.
UseVerdict ItemBase::CanApply(IItemApplyTarget* target) const {
    if (!target) return UseVerdict::Refuse("无效目标");
    if (quantity <= 0) return UseVerdict::Refuse("物品数量不足");
    std::vector<std::string> reasons;
    for (const ItemEffect* effect : EnabledEffects()) {
        const UseVerdict verdict = effect->CanApply(*target);
        if (!verdict && !verdict.reason.empty()) reasons.push_back(verdict.reason);
    }
    return {reasons.empty(), Join(reasons, "\n")};
}

bool ItemBase::Apply(IItemApplyTarget* target) {
    if (const UseVerdict verdict = CanApply(target); !verdict) {
        Log::Warning("[ItemBase] 无法使用 {0}: {1}", itemName, verdict.reason);
        return false;
    }
    Log::Info("[ItemBase] 使用 [{0}]{1} → {2}，共 {3} 个效果", RarityConfig::GetName(rarity), itemName,
              target->TargetName(), effects.size());
    for (ItemEffect* effect : EnabledEffects()) effect->Apply(*target);
    // Runs after the effects, so the target is told once their changes are in place. A target need
    // not be a listener.
    if (auto* listener = dynamic_cast<IItemApplyTargetListener*>(target)) listener->OnItemApplied(*this);
    // The overload with a target lets a subclass choose the sound by target; by default it plays
    // useSound.
    PlayUseSound(*target);
    return true;
}

std::string ItemBase::GetEffectDescriptionOnly(bool withHeader) const {
    std::vector<std::string> lines;
    for (const ItemEffect* effect : EnabledEffects()) {
        if (effect->showInItemDescription) AddLine(lines, effect->GetEffectDescription());
    }
    // Added last, so that an item with nothing to show does not get a lone heading.
    if (withHeader && !lines.empty()) lines.insert(lines.begin(), "<color=#AADDFF>─── 效果 ───</color>");
    return Join(lines, "\n");
}

std::string ItemBase::GetCombinedEffectDescription() const {
    std::vector<std::string> lines;
    AddLine(lines, description);
    AddLine(lines, GetEffectDescriptionOnly(false));
    return Join(lines, "\n");
}

float ItemBase::GetTotalPositiveHungerRestore() const {
    return TotalPositiveAmount<HungerModifyEffect>(*this);
}

float ItemBase::GetTotalPositiveThirstRestore() const {
    return TotalPositiveAmount<ThirstModifyEffect>(*this);
}

// Units above the limit are lost: 95 + 10 with a limit of 99 gives 99. A caller that must keep the
// surplus works out the amount first, as InventoryManager::TopUp does. Taking 5 from an oversize
// 120 leaves 115.
void ItemBase::AddQuantity(int amount) {
    quantity += amount;
    // A stack may be oversize from the start, and taking from it must not cut it down.
    if (stackable && amount > 0) quantity = std::min(quantity, maxStackSize);
}

// Copies the whole owning object, effects included. The quantity is taken as given, without a
// check against maxStackSize.
ItemBase& ItemBase::Clone(int cloneQuantity, ObjectOf parent) const {
    ItemBase& clone = *Instantiate(&Owner(), parent)->Get<ItemBase>();
    clone.quantity = cloneQuantity;
    clone.Owner().SetName(itemName);
    return clone;
}

bool ItemBase::CanCarryOnFieldMission() const {
    return Get<FieldMissionCarryableTag>() != nullptr;
}

bool ItemBase::HandleFieldMissionReturn(bool missionSucceeded) {
    bool usedUp = OnFieldMissionReturn(missionSucceeded);
    for (ItemEffect* effect : EnabledEffects()) {
        // With |= the call is made even if usedUp is already true, so every enabled effect hears
        // of the return. One that throws leaves usedUp as it was, and the loop goes on.
        Attempt("执行打野归来效果失败", effect, [&] { usedUp |= effect->OnFieldMissionReturn(missionSucceeded); });
    }
    return usedUp;
}

// Catches std::exception and what derives from it; anything else passes through to the caller.
void ItemBase::Attempt(std::string_view failure, const ItemEffect* effect, const Callback& step) const {
    try {
        step();
    } catch (const std::exception& error) {
        const std::string culprit = effect ? itemName + " / " + effect->ClassName() : itemName;
        Log::Warning("[ItemBase] {0}：{1}\n{2}", failure, culprit, error.what());
    }
}

void ItemBase::TryAddToInventory(int addAmount) {
    InventoryManager* inventory = InventoryManager::Instance;
    if (!inventory) return Log::Warning("[ItemBase] InventoryManager 不存在：{0}", itemName);
    // Zero or less becomes 1, so the request adds at least one unit.
    const int amount = std::max(1, addAmount);
    // Give stores a clone, so this item stays where it is and keeps its quantity.
    if (!inventory->Give(this, amount)) return Log::Warning("[ItemBase] 加入背包失败：{0} x{1}", itemName, amount);
    Log::Info("[ItemBase] 已加入当前背包：{0} x{1}", itemName, amount);
}

}  // namespace afterhours
