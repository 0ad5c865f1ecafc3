/*
 * Keeps the player's money and the life of the inventory object itself. Money is held in whole
 * cents, and yuan are converted at the edges. Gains and spending check their amount, play a sound
 * and then go through SetMoneyByCents, which stores the balance and raises the events.
 */
#include "game/items/InventoryManager.h"

#include <algorithm>
#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/settings/AudioManager.h"

namespace afterhours {
namespace {

constexpr float CentsInAYuan = 100;
constexpr auto RuntimeItemRootName = "__InventoryRuntimeItems";

}  // namespace

void InventoryManager::Describe(Fields& fields) {
    fields("moneyInCents", moneyInCents)("moneyGainSound", moneyGainSound)("moneyLoseSound", moneyLoseSound);
    fields("maxItemSlots", maxItemSlots);
}

void InventoryManager::OnCreated() {
    // An object that fails to become the instance is set up no further.
    if (!ClaimInstance()) return;
    if (Owner().Parent()) {
        Log::Warning(
            "[Inventory] InventoryManager 不是根节点，运行时将自动脱离父节点后常驻。建议你把它直接放成场景根对象。");
        Owner().SetParent(nullptr);
    }
    Owner().SurviveSceneLoads();
}

// Made on first use as a child of the inventory, so that what lies under it survives scene loads
// too.
SceneObject& InventoryManager::RuntimeItemRoot() {
    SceneObject* root = Owner().FindChild(RuntimeItemRootName);
    return root ? *root : SceneObject::Create(RuntimeItemRootName, Owner());
}

int InventoryManager::YuanToCents(float yuan) {
    return RoundToInt(yuan * CentsInAYuan);
}

float InventoryManager::CentsToYuan(int cents) {
    return static_cast<float>(cents) / CentsInAYuan;
}

void InventoryManager::AddMoneyByCents(int cents) {
    if (cents <= 0) return;
    AudioManager::PlaySFX(moneyGainSound);
    // The sum is capped before adding, as a signed overflow is undefined: 50 cents below the
    // limit, a gain of 80 adds 50.
    SetMoneyByCents(moneyInCents + std::min(cents, std::numeric_limits<int>::max() - moneyInCents));
    Log::Info("[Inventory] 💰 +{0:0.##}，当前: {1:0.##}", CentsToYuan(cents), Money());
}

bool InventoryManager::SpendMoneyByCents(int cents) {
    if (cents <= 0 || moneyInCents < cents) return false;
    AudioManager::PlaySFX(moneyLoseSound);
    SetMoneyByCents(moneyInCents - cents);
    Log::Info("[Inventory] 💰 -{0:0.##}，当前: {1:0.##}", CentsToYuan(cents), Money());
    return true;
}

void InventoryManager::SetMoneyByCents(int cents) {
    moneyInCents = std::max(0, cents);
    OnMoneyChanged.Raise(Money());
    OnInventoryChanged.Raise();
}

void InventoryManager::ClearAll() {
    // The list is emptied before the first stack is destroyed, so the bag never lists a stack that
    // is already gone.
    for (ItemBase* item : std::exchange(items, {})) Destroy(item);
    StopTrackingSearchGameLoot();
    // Also raises OnInventoryChanged, which announces the emptied bag.
    SetMoneyByCents(0);
}

void InventoryManager::ResetForNewSession() {
    ClearAll();
    Log::Info("[Inventory] 已重置为新会话初始状态");
}

}  // namespace afterhours
