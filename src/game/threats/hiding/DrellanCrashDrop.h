#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace afterhours {

class ItemBase;

// The consolation for a crash with 岚舟 aboard: a piece of the helicopter is thrown into the room, and goes into the
// bag when the raid is over.
class DrellanCrashDrop final : public Component {
public:
    void Describe(Fields& fields) override;

    // Once until the next Reset. `wreck` stands in for a spawn point that is not authored.
    void TryStartDrellanCrashDrop(const Transform& wreck);
    bool IsFlying() const { return static_cast<bool>(flight); }
    // Nothing unless it was thrown.
    void GiveDrellanCrashReward() const;
    void Reset();

private:
    Routine Fly(Vec2 start, Vec2 end);

    TemplateOf<ItemBase> drellanCrashRewardItemReference;
    int drellanCrashRewardQuantity = 1;
    Template drellanCrashDropVisualPrefab;
    Ref<Transform> drellanCrashDropLayer;
    Ref<Transform> drellanCrashDropSpawnPoint;
    Ref<Transform> drellanCrashDropTarget;
    float drellanCrashDropDuration = 0.65f;
    float drellanCrashDropArcHeight = 120;

    Ref<SceneObject> thrown;
    RoutineHandle flight;
};

}  // namespace afterhours
