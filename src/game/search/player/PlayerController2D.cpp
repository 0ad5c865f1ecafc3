/*
 * Moves the player and lets him use items for passing bonuses. OnUpdate ages the bonuses and reads
 * the input; OnFixedUpdate turns that stored input into a velocity. TryUseItem checks an item,
 * applies it and feeds its hunger and thirst values into two separate bonus lists. One list raises
 * the walking speed, the other the multiplier by which SearchSystem shortens a search.
 */
#include "game/search/player/PlayerController2D.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "game/items/CharacterStats.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemBase.h"
#include "game/items/effects/ConsumeOnUseEffect.h"
#include "game/run/MainUIManager.h"
#include "game/search/screen/VirtualJoystick.h"

namespace afterhours {

namespace {

// Input this weak counts as none, both for choosing keys over the stick and for the footsteps.
constexpr float SmallestInput = 0.1f;

}  // namespace

void PlayerController2D::Describe(Fields& fields) {
    fields("moveSpeed", moveSpeed)("canMove", canMove)("moveSpeedPerHungerRestore", moveSpeedPerHungerRestore);
    fields("searchSpeedPerThirstRestore", searchSpeedPerThirstRestore)("temporaryBonusDuration",
                                                                       temporaryBonusDuration);
    fields("randomRestoreMin", randomRestoreMin)("randomRestoreMax", randomRestoreMax);
    fields("joystick", joystick)("joystickVisualRoot", joystickVisualRoot);
    fields("walkSound", footsteps.clip)("walkVolume", footsteps.volume);
}

void PlayerController2D::OnCreated() {
    body = Get<Rigidbody>();
}

void PlayerController2D::OnUpdate() {
    // Without a visual root the joystick's own object is switched instead.
    SetActive(joystickVisualRoot ? ObjectOf(joystickVisualRoot) : Joystick(), Device::IsMobile());
    UpdateTemporaryBonuses(Time::Delta());
    // A locked player has zero input, which silences the footsteps as well.
    input = canMove ? ReadInput() : Vec2{};
    footsteps.SetPlaying(input.Length() > SmallestInput, Owner());
}

void PlayerController2D::OnFixedUpdate() {
    // canMove is tested again, since it may have changed after the input was read.
    if (body) body->velocity = canMove ? input * CurrentMoveSpeed() : Vec2{};
}

// The joystick set in the scene goes before the shared instance; the result may be null.
VirtualJoystick* PlayerController2D::Joystick() const {
    return joystick ? joystick : VirtualJoystick::Instance;
}

Vec2 PlayerController2D::ReadInput() const {
    const Vec2 keys{Input::Horizontal(), Input::Vertical()};
    // Two keys at once give (1, 1), of length 1.41; clamping to 1 keeps diagonal walking from
    // being faster. Keys win over the stick.
    if (keys.Length() > SmallestInput) return ClampLength(keys, 1);
    return Joystick() ? Joystick()->Direction() : Vec2{};
}

CharacterStats* PlayerController2D::Stats() const {
    return Get<CharacterStats>();
}

float PlayerController2D::CurrentMoveSpeed() const {
    // Bonuses are never negative, so the floor matters only for a negative moveSpeed.
    return std::max(0.f, moveSpeed + moveSpeedBonuses.Total());
}

float PlayerController2D::CurrentSearchSpeedMultiplier() const {
    return 1 + searchSpeedBonuses.Total();
}

// OnUpdate already calls this each frame; a further call would age the bonuses faster.
void PlayerController2D::UpdateTemporaryBonuses(float seconds) {
    moveSpeedBonuses.Tick(seconds);
    searchSpeedBonuses.Tick(seconds);
}

void PlayerController2D::SetOpacity(float alpha) {
    // Hidden sprites are included, so one that is shown later has the same opacity.
    for (SpriteRenderer* sprite : Owner().GetAllInChildren<SpriteRenderer>(Inactive::Include)) sprite->color.a = alpha;
}

bool PlayerController2D::IsConsumableItem(const ItemBase* item) {
    return item && item->quantity > 0 && item->HasEnabledEffect<ConsumeOnUseEffect>();
}

// Tests null and quantity before IsConsumableItem, which covers them too, so that each refusal has
// its own reason.
UseVerdict PlayerController2D::CanUseItem(const ItemBase* item) {
    if (!item) return UseVerdict::Refuse("未选择物品");
    if (item->quantity <= 0) return UseVerdict::Refuse("物品数量不足");
    if (!IsConsumableItem(item)) return UseVerdict::Refuse("该物品不可直接使用");
    const UseVerdict verdict = item->CanApply(this);
    // A refusal without a reason gets a general one, as TryUseItem shows the reason to the player.
    return !verdict && IsBlank(verdict.reason) ? UseVerdict::Refuse("当前无法使用") : verdict;
}

bool PlayerController2D::TryUseItem(ItemBase* item) {
    if (const UseVerdict verdict = CanUseItem(item); !verdict) {
        if (MainUIManager::Instance) MainUIManager::Instance->ShowNotification(verdict.reason);
        Log::Warning("[PlayerController2D] 物品无法使用：{0}", verdict.reason);
        return false;
    }
    // Read first, for the use may destroy the item.
    const float hunger = item->GetTotalPositiveHungerRestore();
    const float thirst = item->GetTotalPositiveThirstRestore();
    const std::string name = item->itemName;
    // A failed use grants no bonus and marks no loot as used.
    if (!item->Apply(this)) return false;
    GrantBonuses(name, hunger, thirst);
    if (InventoryManager::Instance) InventoryManager::Instance->MarkSearchGameLootAsUsed(item);
    return true;
}

// With the default rates, hunger 10 adds 1.5 to the speed and thirst 10 adds 0.8 to the
// multiplier, making it 1.8. Both fade over 20 seconds, and an item that restores both grants
// both.
void PlayerController2D::GrantBonuses(const std::string& itemName, float hunger, float thirst) {
    if (hunger <= 0 && thirst <= 0) return GrantRandomBonus(itemName);
    if (hunger > 0) {
        const float bonus = hunger * moveSpeedPerHungerRestore;
        moveSpeedBonuses.Add(bonus, temporaryBonusDuration);
        Log::Info("[PlayerController2D] {0} 提供临时移速加成 +{1:F2} （饱食恢复 {2:F2}）", itemName, bonus, hunger);
    }
    if (thirst > 0) {
        const float bonus = thirst * searchSpeedPerThirstRestore;
        searchSpeedBonuses.Add(bonus, temporaryBonusDuration);
        Log::Info("[PlayerController2D] {0} 提供临时搜索速度加成 +{1:F2} （口渴恢复 {2:F2}）", itemName, bonus, thirst);
    }
}

// Stands in for an item that restores neither. With the defaults it draws 1 to 4 points and, at
// even odds, adds 0.15 to 0.6 speed or 0.08 to 0.32 to the search multiplier.
void PlayerController2D::GrantRandomBonus(const std::string& itemName) {
    const float points = Random::Range(randomRestoreMin, randomRestoreMax);
    if (Random::Chance(0.5f)) {
        const float bonus = points * moveSpeedPerHungerRestore;
        moveSpeedBonuses.Add(bonus, temporaryBonusDuration);
        Log::Info("[PlayerController2D] {0} 无恢复效果，随机获得临时移速加成 +{1:F2}", itemName, bonus);
    } else {
        const float bonus = points * searchSpeedPerThirstRestore;
        searchSpeedBonuses.Add(bonus, temporaryBonusDuration);
        Log::Info("[PlayerController2D] {0} 无恢复效果，随机获得临时搜索速度加成 +{1:F2}", itemName, bonus);
    }
}

}  // namespace afterhours
