#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/items/ItemBase.h"

namespace afterhours {

struct PoolRollResult;

// All that the player owns during a run: money, in cents, and a limited number of stacks. It survives scene loads.
// During a daytime search it keeps the stacks found there apart, so that a missed bus can take exactly those away.
class InventoryManager final : public Component, public Singleton<InventoryManager> {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    // Halves go to the even cent.
    static int YuanToCents(float yuan);
    static float CentsToYuan(int cents);
    int MoneyInCents() const { return moneyInCents; }
    float Money() const { return CentsToYuan(moneyInCents); }
    void AddMoney(float yuan) { AddMoneyByCents(YuanToCents(yuan)); }
    void AddMoneyByCents(int cents);
    bool SpendMoney(float yuan) { return SpendMoneyByCents(YuanToCents(yuan)); }
    bool SpendMoneyByCents(int cents);
    void SetMoney(float yuan) { SetMoneyByCents(YuanToCents(yuan)); }
    void SetMoneyByCents(int cents);

    // In order of arrival.
    const std::vector<Ref<ItemBase>>& Items() const { return items; }
    // Stacks, not units.
    int ItemCount() const { return static_cast<int>(items.size()); }
    int MaxItemSlots() const { return maxItemSlots; }
    bool IsFull() const { return ItemCount() >= maxItemSlots; }

    // These take the stack over, and are true if any of it was stored: a full bag destroys what does not fit.
    bool AddItem(ItemBase* item) { return AddItemInternal(item, false, true); }
    bool AddItemFromSearchGame(ItemBase* item) { return AddItemInternal(item, true, true); }
    bool AddItemInternal(ItemBase* item, bool asSearchGameLoot, bool destroySourceIfUnstored);
    // Makes a stack from a template and stores it as AddItem does. False for none.
    bool Give(const ItemBase* kind, int quantity = 1);
    bool ApplyRollResult(const PoolRollResult& result);
    // Whether all of it would be stored.
    bool HasRoomFor(const ItemBase& kind, int quantity) const;
    // The one stack that storing more of this kind would top up, if any.
    ItemBase* FindStackToTopUp(const ItemBase& kind, bool asSearchGameLoot = false) const;

    bool RemoveItem(ItemBase* item);
    // All or nothing. Units found in the running search go first.
    bool ConsumeByAssetId(int assetId, int amount);
    bool ConsumeByItemName(std::string_view name, int amount);
    // For whoever has changed a held stack's quantity.
    void NotifyChanged();
    void PurgeEmptyItems();
    void ClearAll();
    void ResetForNewSession();

    int CountByAssetId(int assetId) const;
    int CountByItemName(std::string_view name) const;
    ItemBase* FindByAssetId(int assetId) const;
    std::vector<ItemBase*> FindAllByAssetId(int assetId) const;
    std::vector<ItemBase*> FindByRarity(ItemRarity rarity) const;
    // A snapshot of the stacks that are not empty, in slot order.
    std::vector<ItemBase*> Stacks() const;
    float GetTotalHungerValue() const;
    float GetTotalThirstValue() const;
    void DebugShowContents() const;

    void BeginSearchGameLootTracking();
    void CommitSearchGameLoot();
    bool IsSearchGameLoot(const ItemBase* item) const;
    // One bite saves the whole stack from a missed bus.
    bool MarkSearchGameLootAsUsed(ItemBase* item);
    std::vector<Ref<ItemBase>> GetSearchGameLootSnapshot() const;
    bool DiscardSingleSearchGameLootItem(ItemBase* item);
    void DiscardSearchGameLoot();

    Event<float> OnMoneyChanged;   // With the balance in yuan.
    Event<ItemBase*> OnItemAdded;  // With the stack that was made or topped up.
    Event<> OnInventoryChanged;    // After either of the two, and after any other change.

private:
    using Filter = std::function<bool(const ItemBase&)>;

    static Filter OfKind(int assetId);
    static Filter Named(std::string_view name);
    std::vector<ItemBase*> Where(const Filter& filter) const;
    int Count(const Filter& filter) const;
    bool Holds(const ItemBase* item) const;

    void TopUp(ItemBase& stack, ItemBase& source);
    void StoreAsNewStack(ItemBase& item, bool asSearchGameLoot);
    void AnnounceAdded(ItemBase& stack);
    bool Consume(const Filter& filter, int amount);
    void Discard(ItemBase* item);
    int PurgeEmptyItemsInternal();
    void StopTrackingSearchGameLoot();
    SceneObject& RuntimeItemRoot();

    int moneyInCents = 0;
    Ref<AudioClip> moneyGainSound;
    Ref<AudioClip> moneyLoseSound;
    int maxItemSlots = 30;

    std::vector<Ref<ItemBase>> items;
    bool trackingSearchGameLoot = false;
    std::vector<Ref<ItemBase>> searchGameLootItems;  // Some of `items`, oldest first.
};

}  // namespace afterhours
