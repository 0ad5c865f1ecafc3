/*
 * Throws an object along an arc into the room and later pays out the reward for it. `thrown` links
 * the two: it blocks a second throw, and the reward is given only while it is set. It outlasts the
 * flight and is cleared by Reset.
 */
#include "game/threats/hiding/DrellanCrashDrop.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "game/items/InventoryManager.h"

namespace afterhours {
namespace {

constexpr float ShortestFlight = 0.05f;

}  // namespace

void DrellanCrashDrop::Describe(Fields& fields) {
    fields("drellanCrashRewardItemReference", drellanCrashRewardItemReference);
    fields("drellanCrashRewardQuantity", drellanCrashRewardQuantity);
    fields("drellanCrashDropVisualPrefab", drellanCrashDropVisualPrefab);
    fields("drellanCrashDropLayer", drellanCrashDropLayer);
    fields("drellanCrashDropSpawnPoint", drellanCrashDropSpawnPoint)("drellanCrashDropTarget", drellanCrashDropTarget);
    fields("drellanCrashDropDuration", drellanCrashDropDuration);
    fields("drellanCrashDropArcHeight", drellanCrashDropArcHeight);
}

void DrellanCrashDrop::TryStartDrellanCrashDrop(const Transform& wreck) {
    if (thrown) return;
    // A failed start leaves `thrown` empty, so no reward follows either.
    if (!drellanCrashDropVisualPrefab || !drellanCrashDropTarget) {
        return Log::Warning("[HideSystem] 岚舟坠机抛出动画配置不完整。");
    }
    const Transform& layer = drellanCrashDropLayer ? *drellanCrashDropLayer : *drellanCrashDropTarget->Parent();
    const Transform& spawn = drellanCrashDropSpawnPoint ? *drellanCrashDropSpawnPoint : wreck;
    thrown = Instantiate(drellanCrashDropVisualPrefab, layer);
    // The object is a child of the layer and is moved by its local position, so both ends are
    // converted to the layer's space.
    RestartRoutine(flight, Fly(layer.ToLocal(spawn.Position()), layer.ToLocal(drellanCrashDropTarget->Position())));
}

Routine DrellanCrashDrop::Fly(Vec2 start, Vec2 end) {
    // This is the curve's control point, which the path does not reach: between level ends, a
    // height of 120 lifts the middle of the flight by 60.
    const Vec2 apex = (start + end) / 2 + Vec2{0, drellanCrashDropArcHeight};
    const auto place = [=, this](float t) {
        thrown->GetTransform().SetLocalPosition(QuadraticBezier(start, apex, end, SmoothStep(t)));
    };
    co_await Animate(std::max(drellanCrashDropDuration, ShortestFlight), place, Clock::Real);
}

// Leaves `thrown` set, so a second call before Reset would give the reward again.
void DrellanCrashDrop::GiveDrellanCrashReward() const {
    if (!thrown) return;
    if (!drellanCrashRewardItemReference) return Log::Warning("[HideSystem] 未配置岚舟坠机奖励物品。");
    if (!InventoryManager::Instance)
        return Log::Warning("[HideSystem] InventoryManager 不存在，无法发放岚舟坠机奖励。");

    const std::string& name = drellanCrashRewardItemReference->itemName;
    const int quantity = std::max(1, drellanCrashRewardQuantity);
    if (InventoryManager::Instance->Give(drellanCrashRewardItemReference, quantity)) {
        Log::Info("[HideSystem] 岚舟坠机奖励发放成功：{0} x{1}", name, quantity);
    } else {
        Log::Warning("[HideSystem] 岚舟坠机奖励加入背包失败：{0} x{1}", name, quantity);
    }
}

void DrellanCrashDrop::Reset() {
    // The flight moves `thrown` through its reference, so it has to stop before the object goes.
    flight.Stop();
    Destroy(std::exchange(thrown, nullptr));
}

}  // namespace afterhours
