#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/items/IItemApplyTarget.h"

namespace afterhours {

// One thing that an item does. It sits beside the ItemBase, which runs its effects in order of priority.
class ItemEffect : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override { GetOwner(); }

    virtual UseVerdict CanApply(IItemApplyTarget& /*target*/) const { return {}; }
    virtual void Apply(IItemApplyTarget& target) = 0;
    // Empty for nothing worth telling.
    virtual std::string GetEffectDescription() const = 0;
    virtual std::string GetEffectIdentifier() const;
    // A class either always has a state or never has one; the keys of saved states depend on that. A text that cannot
    // be read throws DataError and changes nothing.
    virtual std::string CaptureSaveState() const { return {}; }
    virtual void RestoreSaveState(const std::string& /*json*/) {}
    // True if the mission has used the item up.
    virtual bool OnFieldMissionReturn(bool /*missionSucceeded*/) { return false; }

    void SetOwner(ItemBase* value);
    ItemBase* GetOwner() const;

    int executionPriority = 100;  // Lower runs first.
    std::string effectName;       // Tells two effects of one class apart.
    bool isEffectEnabled = true;  // A disabled effect is only saved and restored.
    bool showInItemDescription = true;

protected:
    std::string ItemName() const;
    // "+2" or "-1".
    static std::string Signed(float amount);

private:
    mutable Ref<ItemBase> ownerItem;
};

}  // namespace afterhours
