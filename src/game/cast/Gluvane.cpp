/*
 * Runs a hungry visitor who can be drawn only while the bag holds a large enough stack of food.
 * The door talk decides how things end, but only leaves a mark in isAngry. When the door event is
 * over that mark is read: refused, he moves into the room, otherwise he leaves. In the room the
 * end of each turn puts him somewhere else and allows one more hit, until the hits add up and he
 * is driven out.
 */
#include "game/cast/Gluvane.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/ui/IfPresent.h"
#include "game/items/InventoryManager.h"
#include "game/items/ResourcePool.h"
#include "game/items/effects/HungerModifyEffect.h"
#include "game/night/room/InteractableItemVisual.h"
#include "game/progress/GameStatsTracker.h"
#include "game/settings/AudioManager.h"
#include "game/settings/Reach.h"

namespace afterhours {

using namespace talk;

namespace {

// Both the smallest stack that draws him and the amount he eats, so what he asks for is what he
// looked for.
constexpr int Helping = 2;

// One effect that raises the hunger value is enough. An amount of 0 or less doesn't count, and
// other kinds of effect are passed over.
bool IsFood(const ItemBase& item) {
    return std::ranges::any_of(item.GetAllEffects(), [](const ItemEffect* effect) {
        const auto* hunger = dynamic_cast<const HungerModifyEffect*>(effect);
        return hunger && hunger->modifyAmount > 0;
    });
}

}  // namespace

void GluvaneSaveData::Describe(Fields& fields) {
    fields("baseSaveData", baseSaveData, Reach::StateText)("currentHitCount", currentHitCount, Reach::PerNight);
    fields("hasBeenHitThisTurn", hasBeenHitThisTurn)("hasBeenDrivenAway", hasBeenDrivenAway);
}

void Gluvane::Describe(Fields& fields) {
    CastMember::Describe(fields);
    fields("baseDrawProbability", baseDrawProbability)("rewardPool", rewardPool)("roomPositions", roomPositions);
    fields("maxHitCount", maxHitCount)("hitSoundClips", hitSoundClips)("slurpSound", slurpSound);
    fields("hitMarkerObject", hitMarkerObject)("hitCountText", hitCountText);
}

void Gluvane::Initialize() {
    SavedCastMember::Initialize();
    // Not part of the save state, so it is cleared by hand.
    isAngry = false;
    UpdateHitUI();
}

void Gluvane::AfterRestore() {
    UpdateHitUI();
    // His place isn't in the save state either, so after a restore he gets a new one.
    if (IsActive() && !state.hasBeenDrivenAway) TeleportToRandomPosition();
}

// Stacks are judged one by one: two stacks of a single item each don't tempt him.
ItemBase* Gluvane::FindTargetItem() {
    if (!InventoryManager::Instance) return nullptr;
    for (ItemBase* stack : InventoryManager::Instance->Stacks()) {
        if (stack->quantity >= Helping && IsFood(*stack)) return stack;
    }
    return nullptr;
}

float Gluvane::GetDrawProbability(int /*studentsAlreadyDrawn*/) const {
    if (isDead || IsOnFieldMission() || IsActive()) return 0;
    return FindTargetItem() ? baseDrawProbability : 0;
}

Talk Gluvane::HungryAngryThen() {
    return Fumes({.duration = 0.4f, .shakeStrength = 16, .tintStrength = 0.5f, .shakeFrequency = 34});
}

// The food that drew him here may have been eaten since, so he sniffs again at the open door.
Talk Gluvane::BuildDoorDialogue(int /*knockCount*/) {
    // Kept as a Ref because the player answers later, when the stack may have changed. The name is
    // copied now, with a general word for food if nothing is found.
    const Ref<ItemBase> food = FindTargetItem();
    const std::string name = food ? food->itemName : "食物";
    // Later puts off Feed until the player has chosen to give; called directly, it would take the
    // food while the talk was being built. The refusal only sets isAngry, and he enters when the
    // door event completes.
    return {
        Looks(Face::Happy),
        Npc("碗到——人到——蔺渡舟驾到！"),
        Sound(slurpSound),
        Npc("别藏了，这屋有吃的！我在一楼就闻见了，吸溜——"),
        Looks(Face::Surprised),
        Npc("饿！", "碗空！要满！"),
        Looks(Face::Neutral),
        Npc("给我两个" + name + "吧", "求求了，你听，我这碗都饿出回音了。"),
        Choice({
            {"给他（失去2个" + name + "）", Later([this, food] { return Feed(food); })},
            {"不给",
             {HungryAngryThen(), Npc("碗空——人不走——蔺渡舟住下了！有本事你就满屋逮我！")},
             [this] { isAngry = true; }},
        }),
    };
}

Talk Gluvane::Feed(const ItemBase* food) {
    isAngry = false;
    // The food is taken before any thanks. If too little is left, he grumbles and goes, and there
    // is no reward.
    if (!food || !InventoryManager::Instance->ConsumeByAssetId(food->assetId, Helping)) {
        return {Looks(Face::Upset), Npc("……空的？合着我闻见的是包装袋啊。", "算了，心意我舔过了，谢谢啊。下一家！")};
    }
    // GiveReward runs while this list is built, so the gift is handed over before he has said his
    // first word of thanks.
    return {Looks(Face::Happy), Sound(slurpSound), Npc("吸溜——活了！恩人，你就是我异父异母的亲食堂！"), GiveReward()};
}

Talk Gluvane::GiveReward() {
    const auto roll = rewardPool ? rewardPool->Roll() : std::nullopt;
    if (roll && roll->resultType == PoolEntryType::Money) {
        Log::Info("[Gluvane] 抽取到了金钱奖励：{0}（暂未实现）", roll->moneyAmount);
    } else if (roll && GiveItem(roll->itemPrefab, roll->itemCount)) {
        // Reached only after GiveItem has succeeded, so he doesn't name a gift that the player
        // didn't get.
        const std::string& name = roll->itemPrefab->itemName;
        Log::Info("[Gluvane] 给予奖励：{0} x{1}", name, roll->itemCount);
        return Npc("不白吃你的，" + name + "拿着，隔壁刚要来的。碗满——人撤！");
    }
    return Npc("大恩不言谢，下顿还找你。碗满——人撤！");
}

void Gluvane::HandleDoorEventComplete(Callback onComplete) {
    // Read and cleared in one go, so one refusal counts for one door event.
    if (std::exchange(isAngry, false)) {
        EnterRoom();
    } else if (IsActive()) {
        LeaveRoom();
    }
    Notify(std::move(onComplete));
}

void Gluvane::OnEnterRoom() {
    // Each stay starts afresh: hits from an earlier one don't count towards driving him out.
    state = {};
    UpdateHitUI();
    TeleportToRandomPosition();
}

void Gluvane::OnTurnEnd() {
    if (!IsActive()) return;
    // Opens the way for the next hit. As OnClick takes one hit a turn, the default limit of 5
    // needs five turns.
    state.hasBeenHitThisTurn = false;
    UpdateHitUI();
    TeleportToRandomPosition();
}

void Gluvane::TeleportToRandomPosition() {
    if (roomPositions.empty() || !visual) return;
    SceneObject* anchor = Random::Pick(roomPositions);
    if (!anchor) return;
    // The parent comes first, because the local position set below is measured from it.
    visual->Owner().SetParent(anchor);
    Transform& figure = visual->GetTransform();
    figure.SetLocalPosition({});
    figure.rotation = 0;
    figure.scale = {1, 1};
}

void Gluvane::OnClick() {
    if (!IsActive() || state.hasBeenHitThisTurn || state.hasBeenDrivenAway) return;
    state.hasBeenHitThisTurn = true;
    ++state.currentHitCount;
    if (!hitSoundClips.empty()) AudioManager::PlaySFX(Random::Pick(hitSoundClips));
    if (state.currentHitCount >= HitsToDriveAway()) DriveAwayByPlayer();
    // Comes after DriveAwayByPlayer, as the marker is hidden once he has been driven away.
    UpdateHitUI();
}

void Gluvane::DriveAwayByPlayer() {
    // Set before he leaves, so that further clicks are ignored.
    state.hasBeenDrivenAway = true;
    if (GameStatsTracker::Instance) GameStatsTracker::Instance->ReportDriveAwayGluvane();
    Log::Info("[Gluvane] 玩家累计攻击 {0} 次，成功赶走蔺渡舟，已上报对应成就", state.currentHitCount);
    LeaveRoom();
}

void Gluvane::UpdateHitUI() {
    SetText(hitCountText, Format("{0}/{1}", state.currentHitCount, HitsToDriveAway()));
    SetActive(hitMarkerObject, state.hasBeenHitThisTurn && !state.hasBeenDrivenAway);
}

// At least 1, so a setting of 0 shows as 0/1 and the first hit drives him out.
int Gluvane::HitsToDriveAway() const {
    return std::max(1, maxHitCount);
}

}  // namespace afterhours
