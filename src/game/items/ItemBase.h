#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/items/ItemEffect.h"
#include "game/items/ItemRarity.h"

namespace afterhours {

class AudioClip;
class Material;
class Picture;

// One stack of one kind of thing: a clone of a template in the ItemDatabase. What it does is up to the ItemEffects
// beside it; the item itself does not even lower its quantity when it is used.
class ItemBase : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override { RefreshEffects(); }

    virtual std::string ToString() const;
    virtual void PlayAcquireSound();
    virtual void PlayUseSound();
    virtual void PlayUseSound(IItemApplyTarget& /*target*/) { PlayUseSound(); }
    virtual void PlayClickSound();
    virtual std::string CaptureSaveState() const;
    // Throws DataError for a text that cannot be read; a damaged part of it keeps its start and spares the rest.
    virtual void RestoreSaveState(const std::string& json);

    // In order of priority, disabled ones included. They stay available while a used-up item is dying.
    std::vector<ItemEffect*> GetAllEffects() const;
    // For whoever adds an effect at run time.
    void RefreshEffects();

    template <class T = ItemEffect>
    std::vector<T*> EnabledEffects() const {
        std::vector<T*> found;
        for (ItemEffect* effect : GetAllEffects()) {
            if (T* match = dynamic_cast<T*>(effect); match && effect->isEffectEnabled) found.push_back(match);
        }
        return found;
    }
    template <class T>
    bool HasEnabledEffect() const {
        return !EnabledEffects<T>().empty();
    }

    UseVerdict CanApply(IItemApplyTarget* target) const;
    bool Apply(IItemApplyTarget* target);

    std::string GetEffectDescriptionOnly(bool withHeader) const;
    std::string GetCombinedEffectDescription() const;
    // Both are for one unit.
    float GetTotalPositiveHungerRestore() const;
    float GetTotalPositiveThirstRestore() const;

    // A stackable item does not grow beyond maxStackSize. There is no lower bound.
    void AddQuantity(int amount);
    // A new stack of this kind, named after it and not yet in the inventory.
    ItemBase& Clone(int cloneQuantity, ObjectOf parent = nullptr) const;

    bool CanCarryOnFieldMission() const;
    // True if the mission has used the item up; the caller then destroys it.
    bool HandleFieldMissionReturn(bool missionSucceeded);

    void DebugAddToCurrentInventory() { TryAddToInventory(debugAddAmount); }
    void DebugAddToCurrentInventoryByCurrentQuantity() { TryAddToInventory(quantity); }

    int assetId = 0;
    std::string itemName;
    std::string description;
    ItemRarity rarity = ItemRarity::Trash;
    Ref<Picture> icon;
    Ref<Material> customMaterial;
    int quantity = 1;
    bool stackable = false;
    int maxStackSize = 99;

protected:
    virtual std::string CaptureCustomSaveState() const { return {}; }
    virtual void RestoreCustomSaveState(const std::string& /*json*/) {}
    virtual bool OnFieldMissionReturn(bool /*missionSucceeded*/) { return false; }

private:
    void CollectEffects() const;
    // Only logs an exception, so that one faulty effect does not cost the item the rest of its state.
    void Attempt(std::string_view failure, const ItemEffect* effect, const Callback& step) const;
    void TryAddToInventory(int addAmount);

    Ref<AudioClip> acquireSound;
    Ref<AudioClip> useSound;
    Ref<AudioClip> clickSound;
    int debugAddAmount = 1;

    mutable std::vector<Ref<ItemEffect>> effects;  // A template never comes to life, so it collects them when asked.
};

}  // namespace afterhours
