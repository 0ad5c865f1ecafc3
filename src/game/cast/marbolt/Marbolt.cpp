/*
 * Moves a door story forward through a saved progress value and pays for food and drink with
 * goods. BuildDoorDialogue picks a talk from that progress, and the steps MovesIn, LeavesForGood
 * and LeavesSadly write it back when they are played. MovesIn also settles which line of goods
 * TryGiveFeedReward hands out later.
 */
#include "game/cast/marbolt/Marbolt.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/cast/marbolt/MarboltDancePlayer.h"
#include "game/items/ItemBase.h"
#include "game/items/effects/HungerModifyEffect.h"
#include "game/items/effects/ThirstModifyEffect.h"
#include "game/night/students/DraggedItemUse.h"
#include "game/settings/AudioManager.h"
#include "game/settings/Reach.h"

namespace afterhours {

using enum Marbolt::DoorProgress;

void MarboltSaveData::Describe(Fields& fields) {
    fields("baseSaveData", baseSaveData, Reach::StateText)("doorProgress", doorProgress);
    fields("premiumRewardUnlocked", premiumRewardUnlocked)("roomPairClaimed", roomPairClaimed);
}

void Marbolt::Describe(Fields& fields) {
    CastMember::Describe(fields);
    fields("secondKnockChance", secondKnockChance)("bananaItem", bananaItem)("milkItem", milkItem);
    fields("premiumBananaItem", premiumBananaItem)("premiumMilkItem", premiumMilkItem)("rewardSfxPool", rewardSfxPool);
}

// The progress is stored as a plain int, so a restored value may match no enumerator. A stored 3
// or -1 starts the story over.
void Marbolt::AfterRestore() {
    if (Progress() < FirstKnockPending || Progress() > Finished) SetProgress(FirstKnockPending);
}

float Marbolt::GetDrawProbability(int studentsAlreadyDrawn) const {
    if (Progress() == Finished && !IsReturning()) return 0;
    return CastMember::GetDrawProbability(studentsAlreadyDrawn);
}

// Field and capture results are tested before the progress, because someone coming back may
// already be Finished and would otherwise get the first-knock talk.
Talk Marbolt::BuildDoorDialogue(int /*knockCount*/) {
    if (FieldMissionSucceeded()) return BuildMissionSuccessReturnDialogue();
    if (FieldMissionFailed()) return BuildFieldFailKnock();
    if (WasCaughtByInstructor()) return BuildCaughtKnock();
    return Progress() == WaitingSecondKnock ? BuildSecondKnock() : BuildFirstKnock();
}

// The writes wait inside settle because branches are built before the player has chosen. Writing
// directly would finish the story while the first knock was still being put together.
Talk Marbolt::MovesIn(bool withPremiumGoods) {
    const auto settle = [this, withPremiumGoods] {
        state.premiumRewardUnlocked = withPremiumGoods;
        SetProgress(Finished);
    };
    return {Looks(Face::Happy), talk::Do(settle), talk::Accept()};
}

Talk Marbolt::LeavesForGood(std::vector<Ref<ItemBase>> gifts) {
    // The closure takes over the gifts, since it needs them after this call has returned. An empty
    // list just finishes the story.
    const auto settle = [this, gifts = std::move(gifts)] {
        SetProgress(Finished);
        for (const ItemBase* gift : gifts) GiveConfiguredItem(gift);
    };
    return {talk::Reject(), talk::Do(settle)};
}

Talk Marbolt::LeavesSadly() {
    // Rolled when the step plays: at 0.6, about six sad departures in ten wait for a second knock
    // and the others end the story.
    const auto settle = [this] { SetProgress(Random::Chance(secondKnockChance) ? WaitingSecondKnock : Finished); };
    return {Looks(Face::Sad), talk::Reject(), talk::Do(settle)};
}

void Marbolt::ClaimRoomPair() {
    state.roomPairClaimed = true;
    GiveConfiguredItem(milkItem);
    GiveConfiguredItem(bananaItem);
}

void Marbolt::OnDrop(const PointerEvent& /*event*/) {
    if (const ItemBase* fed = UseDraggedItem(*this, "Marbolt")) TryGiveFeedReward(*fed);
}

void Marbolt::TryGiveFeedReward(const ItemBase& fed) {
    if (IsOwnProduct(fed.assetId)) return;
    const bool premium = state.premiumRewardUnlocked;
    // The two effects are tested separately, so an item that has both earns both rewards.
    if (fed.Get<HungerModifyEffect>()) GiveConfiguredItem(premium ? premiumMilkItem : milkItem);
    if (fed.Get<ThirstModifyEffect>()) GiveConfiguredItem(premium ? premiumBananaItem : bananaItem);
}

bool Marbolt::IsOwnProduct(int assetId) const {
    return std::ranges::any_of(
        std::initializer_list<const ItemBase*>{bananaItem, milkItem, premiumBananaItem, premiumMilkItem},
        [&](const ItemBase* kind) { return kind && kind->assetId == assetId; });
}

void Marbolt::GiveConfiguredItem(const ItemBase* kind) const {
    if (!kind) return Log::Warning("[Marbolt] 奖励物品未配置。");
    // A refused item ends here, so neither the sound nor the log announces a reward that was not
    // given.
    if (!GiveItem(kind)) return;
    if (!rewardSfxPool.empty()) AudioManager::PlaySFX(Random::Pick(rewardSfxPool));
    Log::Info("[Marbolt] 获得物品: {0} x1", kind->itemName);
}

void Marbolt::TryPlayDance() {
    if (MarboltDancePlayer* dancer = GetDancePlayer()) return dancer->PlayDance();
    Log::Warning("[Marbolt] 当前 CharacterDisplay 上未找到 MarboltDancePlayer，无法播放跳舞动画。");
}

MarboltDancePlayer* Marbolt::GetDancePlayer() const {
    // Hidden objects are searched too, so a player component under a picture that is switched off
    // is still found.
    const SceneObject* display = CurrentDisplayInstance();
    return display ? display->GetInChildren<MarboltDancePlayer>(Inactive::Include) : nullptr;
}

void Marbolt::OnAfterRoomDialogueEnd() {
    if (MarboltDancePlayer* dancer = GetDancePlayer()) dancer->StopDance();
    CastMember::OnAfterRoomDialogueEnd();
}

}  // namespace afterhours
