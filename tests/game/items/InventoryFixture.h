/*
 * Waits for the booted game's bag, then lets item tests put separate stacks into it and read
 * quantities back by kind.
 */
#pragma once

#include <string>

#include "game/items/InventoryManager.h"
#include "game/items/ItemDatabase.h"
#include "support/GameTest.h"

namespace afterhours {

// The booted game, with short ways to fill the bag.
class InventoryFixture : public GameTest {
protected:
    static constexpr int Water = 1, SnowCake = 2, MilkCandy = 3, Grass = 12, Noodles = 15, Coffee = 17, GiftBox = 18,
                         Condiment = 19, Fruit = 14, Phone = 20, Map = 21, Laptop = 24, Flashlight = 26;

    void SetUp() override {
        // Bag dereferences the instance without a check, so no test may run before it exists.
        player.Await("the inventory", [] { return InventoryManager::Instance != nullptr; });
    }

    static InventoryManager& Bag() { return *InventoryManager::Instance; }
    static ItemBase& Kind(int assetId) { return *ItemDatabase::Instance()->GetPrefab(assetId); }

    // A stack of its own, whatever room the others have.
    static ItemBase& AddStack(int assetId, int quantity = 1) {
        // Stacking is off only while the clone is added, which keeps it from merging: two calls
        // with 97 leave 97 and 97. The kind's own setting then returns, so later gifts can top the
        // stack up.
        ItemBase& stack = Kind(assetId).Clone(quantity);
        stack.stackable = false;
        Bag().AddItem(&stack);
        stack.stackable = Kind(assetId).stackable;
        return stack;
    }

    // Counts stacks, not units. The target must fit in the bag, since the loop ends only when the
    // count reaches it.
    static void FillUpTo(int stacks) {
        while (Bag().ItemCount() < stacks) AddStack(Map);
    }

    static std::vector<int> Quantities(int assetId) {
        std::vector<int> quantities;
        for (const ItemBase* stack : Bag().FindAllByAssetId(assetId)) quantities.push_back(stack->quantity);
        return quantities;
    }
};

}  // namespace afterhours
