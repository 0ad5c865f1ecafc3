
/*
 * Throws items away from the player against a given direction. ItemsToThrow builds the list, from
 * the inventory's loot snapshot or from copies of a simulated item. Throw takes one item out of
 * the inventory, starts a short pulse and passes name and icon to Launch, which picks a random
 * landing place and makes the object that Fly moves along an arc. Both public steps take
 * useInventory, which also decides whether Throw discards anything.
 */
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemBase.h"
#include "game/search/missedbus/SearchTimeoutPlayerPerformance.h"

namespace afterhours {

std::vector<Ref<ItemBase>> SearchTimeoutPlayerPerformance::ItemsToThrow(bool useInventory) const {
    std::vector<Ref<ItemBase>> items;
    if (useInventory) {
        items = InventoryManager::Instance->GetSearchGameLootSnapshot();
    } else if (simulatedItem) {
        // A simulated count of 0 or less still gives one copy.
        items.assign(std::max(simulatedItemCount, 1), simulatedItem);
    }
    // Can only shorten the list: 12 items with a limit of 5 leave 5, and a limit of 0 or less
    // leaves one.
    items.resize(std::min<size_t>(items.size(), std::max(maxAnimatedDrops, 1)));
    return items;
}

void SearchTimeoutPlayerPerformance::Throw(ItemBase* item, Vec2 direction, bool useInventory) {
    if (!item) return;
    // Name and icon are read before the discard, so nothing after it touches the item.
    const std::string name = IsBlank(item->itemName) ? "UnknownItem" : item->itemName;
    Picture* icon = item->icon;
    if (useInventory && !InventoryManager::Instance->DiscardSingleSearchGameLootItem(item)) {
        return Log::Warning("[SearchTimeoutPlayerPerformance] 从背包丢弃物品失败：{0}", name);
    }
    // Swings throwPulse from 0 up to 1 at half time and back to 0.
    const auto heave = [this](float t) { throwPulse = std::sin(Pi * t); };
    RestartRoutine(throwPulseRoutine, Animate(throwPulseDuration, heave, Clock::Real));

    // The item is already discarded and the pulse is running here; a missing icon or prefab costs
    // just the flying object.
    if (!icon) return Log::Warning("[SearchTimeoutPlayerPerformance] 物品没有图标，不生成丢弃视觉对象：{0}", name);
    if (!droppedItemPrefab || !droppedItemPrefab->GetInChildren<SpriteRenderer>(Inactive::Include)) {
        return Log::Warning("[SearchTimeoutPlayerPerformance] 未配置丢弃物品预制件，无法显示：{0}", name);
    }
    Launch(name, icon, direction);
}

void SearchTimeoutPlayerPerformance::Launch(const std::string& name, Picture* icon, Vec2 direction) {
    const float reach = std::max(throwTrajectoryScale, 0.1f);
    const auto [nearest, farthest] = std::minmax(throwBackDistance.x, throwBackDistance.y);
    const float back = Random::Range(nearest, farthest);
    const float side = Random::Range(-throwSideRandom, throwSideRandom);
    const Vec2 origin = playerRoot->Position();
    // With back 2, side 0.5 and reach 1 the item lands two units behind the origin and half a unit
    // to one side.
    const Vec2 landing = origin + (direction.Rotated(90) * side - direction * back) * reach;

    SceneObject* thrown = Instantiate(droppedItemPrefab);
    thrown->SetName("Dropped_" + name);
    thrown->GetTransform().scale *= std::max(droppedItemScale, 0.f);
    SpriteRenderer& sprite = *thrown->GetInChildren<SpriteRenderer>(Inactive::Include);
    sprite.picture = icon;
    sprite.sortingLayer = droppedSortingLayer.value_or(sprite.sortingLayer);
    sprite.sortingOrder = droppedSortingOrder;
    StartRoutine(Fly(&thrown->GetTransform(), origin, landing, reach * std::max(throwArcHeight, 0.f)));
}

Routine SearchTimeoutPlayerPerformance::Fly(Ref<Transform> thrown, Vec2 origin, Vec2 landing, float arc) {
    const auto step = [&](float t) {
        // The object may be gone before its flight ends.
        if (!thrown) return;
        thrown->SetPosition(Lerp(origin, landing, t) + Vec2{0, std::sin(Pi * t) * arc});
        // Speed times elapsed time: a speed of 360 over 0.5 seconds ends at 180.
        thrown->rotation = droppedItemSpinSpeed * throwDuration * t;
    };
    co_await Animate(throwDuration, step, Clock::Real);
    if (droppedItemLifetime > 0) co_await RealSeconds(droppedItemLifetime);
    Destroy(thrown);
}

}  // namespace afterhours
