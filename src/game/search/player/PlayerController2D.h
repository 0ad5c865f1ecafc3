/*
 * Joins walking and item use in one component, which is itself the target that items are applied
 * to. Other components read its current speeds and may lock it through canMove. Bonuses stay in
 * two private lists and are computed into the speeds on request, so moveSpeed itself is not
 * altered by them.
 */
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/items/IItemApplyTarget.h"
#include "game/search/player/FadingBonuses.h"
#include "game/search/player/LoopingSound.h"

namespace afterhours {

class Rigidbody;
class VirtualJoystick;

// The player on the search map: moved by keys or the stick, and hastened for a while by what he eats and drinks.
class PlayerController2D final : public Component, public IItemApplyTarget {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

    std::string TargetName() const override { return "玩家"; }
    CharacterStats* Stats() const override;

    static bool IsConsumableItem(const ItemBase* item);
    // Changes nothing itself; TryUseItem runs the same check before it applies the item.
    UseVerdict CanUseItem(const ItemBase* item);
    bool TryUseItem(ItemBase* item);

    float CurrentMoveSpeed() const;
    float CurrentSearchSpeedMultiplier() const;
    void UpdateTemporaryBonuses(float seconds);
    void SetOpacity(float alpha);

    float moveSpeed = 5;
    // SearchSystem clears this during a search if it is set to lock movement. Bonuses go on fading
    // meanwhile.
    bool canMove = true;

private:
    VirtualJoystick* Joystick() const;
    Vec2 ReadInput() const;
    void GrantBonuses(const std::string& itemName, float hunger, float thirst);
    void GrantRandomBonus(const std::string& itemName);

    // Speed gained for each point of hunger restored.
    float moveSpeedPerHungerRestore = 0.15f;
    float searchSpeedPerThirstRestore = 0.08f;
    float temporaryBonusDuration = 20;
    float randomRestoreMin = 1;
    float randomRestoreMax = 4;
    Ref<VirtualJoystick> joystick;
    Ref<SceneObject> joystickVisualRoot;
    LoopingSound footsteps;

    Ref<Rigidbody> body;
    // Written in OnUpdate and used in OnFixedUpdate, which may run at another rate.
    Vec2 input;
    FadingBonuses moveSpeedBonuses;
    FadingBonuses searchSpeedBonuses;
};

}  // namespace afterhours
