// The hide system's spots, above all the two that come and go: the one behind the player, and the helicopter.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Ranges.h"
#include "engine/scene/Scene.h"
#include "game/cast/Drellan.h"
#include "game/night/students/DraggableStudent.h"
#include "game/progress/NightGameSaveData.h"
#include "game/threats/hiding/DrellanCrashDrop.h"
#include "game/threats/hiding/HelicopterEntrance.h"
#include "game/threats/hiding/HideSystemManager.h"
#include "game/threats/hiding/HidingSpot.h"

namespace afterhours {

// Leaves out the hall, the helicopter and the spot behind the player, which have fields of their
// own. The last two reach the search through dynamicSpots while they are there.
void HideSystemManager::CollectFixedSpots() {
    for (HidingSpot* spot : FindAll<HidingSpot>()) {
        if (spot != hallSpot && spot != helicopterSpot && spot != myBehindSpot) hidingSpots.emplace_back(spot);
    }
}

// Skips references that are empty and spots that are switched off. AddOnce keeps a spot that
// stands in both lists from being returned twice, which would double its chance of being drawn.
std::vector<HidingSpot*> HideSystemManager::ShownSpots() const {
    std::vector<HidingSpot*> shown;
    for (const auto* list : {&hidingSpots, &dynamicSpots}) {
        for (HidingSpot* spot : *list) {
            if (spot && spot != hallSpot && spot->IsShown()) AddOnce(shown, spot);
        }
    }
    return shown;
}

// A null on either side does nothing. EvacuateMyBehindSpot leans on this when there is no hall to
// move to.
void HideSystemManager::MoveDraggableToSpot(DraggableStudent* portrait, HidingSpot* spot) {
    if (portrait && spot) spot->Place(*portrait);
}

// Registering again changes nothing, so SyncMyBehindSpotState and ShowHelicopterSpot can call this
// whenever they run.
void HideSystemManager::RegisterDynamicSpot(HidingSpot* spot) {
    if (spot) AddOnce(dynamicSpots, spot);
}

void HideSystemManager::UnregisterDynamicSpot(HidingSpot* spot) {
    std::erase(dynamicSpots, spot);
}

bool HideSystemManager::HasMyBehindSpot(const char* change) const {
    if (!myBehindSpot) Log::Warning("[HideSystem] 我的身后躲藏点未配置，无法{0}容量！", change);
    return myBehindSpot;
}

// The sync clamps the value, so the log has to come after it to tell what was kept: -3 ends as 0
// and hides the spot.
void HideSystemManager::SetMyBehindCapacity(int capacity) {
    if (!HasMyBehindSpot("设置")) return;
    myBehindSpot->capacity = capacity;
    SyncMyBehindSpotState();
    Log::Info("[HideSystem] 我的身后躲藏点容量已设置为 {0}", myBehindSpot->capacity);
}

void HideSystemManager::IncreaseMyBehindCapacity(int amount) {
    if (!HasMyBehindSpot("增加") || amount <= 0) return;
    myBehindSpot->capacity += amount;
    SyncMyBehindSpotState();
    Log::Info("[HideSystem] 我的身后躲藏点容量 +{0}（当前 {1}）", amount, myBehindSpot->capacity);
}

// Taking 3 from a capacity of 1 gives -2, which the sync raises to 0, sending the occupants to the
// hall. A cut that stays above 0 moves nobody out, even if the occupants now need more slots than
// there are.
void HideSystemManager::DecreaseMyBehindCapacity(int amount) {
    if (!HasMyBehindSpot("减少") || amount <= 0) return;
    myBehindSpot->capacity -= amount;
    SyncMyBehindSpotState();
    Log::Info("[HideSystem] 我的身后躲藏点容量 -{0}（当前 {1}）", amount, myBehindSpot->capacity);
}

HidingSpot* HideSystemManager::ShowMyBehindSpot() {
    if (myBehindSpot) {
        // Opens a closed spot with one slot, but leaves a larger capacity alone: 0 becomes 1 and 3
        // stays 3.
        myBehindSpot->capacity = std::max(1, myBehindSpot->capacity);
        SyncMyBehindSpotState();
    } else {
        Log::Warning("[HideSystem] 我的身后躲藏点未配置！");
    }
    return myBehindSpot;
}

// The capacity is a plain field, which anyone may have changed.
void HideSystemManager::OnUpdate() {
    // lastMyBehindCapacity is the value at the last sync, so a difference means that the field was
    // written directly.
    if (myBehindSpot && myBehindSpot->capacity != lastMyBehindCapacity) SyncMyBehindSpotState();
}

// Brings the list of dynamic spots, the active flag and the label into line with the capacity.
// Whatever changes the capacity in this class ends here.
void HideSystemManager::SyncMyBehindSpotState() {
    if (!myBehindSpot) return;
    // Both values are set to the clamped number, or OnUpdate would see a difference and sync
    // again.
    lastMyBehindCapacity = myBehindSpot->capacity = std::max(0, myBehindSpot->capacity);
    if (myBehindSpot->capacity > 0) {
        RegisterDynamicSpot(myBehindSpot);
    } else {
        // The occupants sit in the spot's container, by default the spot itself, so they are moved
        // out before it is switched off below.
        EvacuateMyBehindSpot();
        UnregisterDynamicSpot(myBehindSpot);
    }
    SetActive(myBehindSpot, myBehindSpot->capacity > 0);
    myBehindSpot->UpdateUI();
}

void HideSystemManager::EvacuateMyBehindSpot() {
    if (!hallSpot && myBehindSpot->HiddenStudentCount() > 0) {
        Log::Warning("[HideSystem] hallSpot 未配置，无法在隐藏“我的身后”位点时转移其中的学生。");
    }
    // HiddenStudents returns a copy, so Place can take portraits out of the spot's own list during
    // the loop.
    for (DraggableStudent* portrait : myBehindSpot->HiddenStudents()) MoveDraggableToSpot(portrait, hallSpot);
}

HideSystemSaveData HideSystemManager::CaptureHideSystemState() const {
    // A direct write may not have been synced yet, so a negative capacity is clamped here too and
    // saved as 0 and inactive.
    const int capacity = myBehindSpot ? std::max(0, myBehindSpot->capacity) : 0;
    return {.myBehindSpotActive = capacity > 0, .myBehindSpotCapacity = capacity};
}

void HideSystemManager::RestoreHideSystemState(const HideSystemSaveData& state) {
    if (!myBehindSpot) return;
    ResetHelicopter();
    // A state marked active with capacity 0 still gets one slot. A positive capacity counts even
    // if the state is marked inactive.
    myBehindSpot->capacity = std::max(state.myBehindSpotCapacity, state.myBehindSpotActive ? 1 : 0);
    // Detaching comes before the sync. Otherwise a restored capacity of 0 would send the old
    // occupants to the hall.
    myBehindSpot->DetachAll();
    SyncMyBehindSpotState();
    if (myBehindSpot->capacity == 0) return Log::Info("[HideSystem] 从存档恢复：我的身后躲藏点未激活");
    Log::Info("[HideSystem] 从存档恢复：我的身后躲藏点已激活，容量 {0}", myBehindSpot->capacity);
}

HidingSpot* HideSystemManager::ShowHelicopterSpot() {
    if (!helicopterSpot) {
        Log::Warning("[HideSystem] 未配置 helicopterSpot，无法显示直升机躲藏点。");
        return nullptr;
    }
    SetActive(helicopterSpot, true);
    helicopterSpot->DetachAll();
    // The search plan drops immune spots before it draws, so the helicopter can be listed with the
    // others and still use up none of the searches.
    helicopterSpot->isImmuneToSearch = true;
    RegisterDynamicSpot(helicopterSpot);
    if (helicopterAnimator) {
        helicopterAnimator->PlayEntranceForHideSequence();
    } else {
        Log::Warning("[HideSystem] 未找到 HelicopterEntrance，直升机躲藏点将直接显示，不播放入场动画。");
    }
    return helicopterSpot;
}

void HideSystemManager::StartHelicopterFlyBackNow() {
    // BoardHelicopter is true only with an animator, which is what makes the call on
    // helicopterAnimator valid.
    if (IsHelicopterShown() && BoardHelicopter("返航")) helicopterAnimator->PlayFlyBackAnimation();
}

void HideSystemManager::StartHelicopterCrashNow() {
    if (!IsHelicopterShown()) return;
    // Drellan is looked for before boarding. Without an animator, boarding closes the spot and
    // detaches everyone, and he would no longer be found.
    if (crashDrop && IsDrellanInsideHelicopter()) crashDrop->TryStartDrellanCrashDrop(helicopterSpot->GetTransform());
    if (BoardHelicopter("坠机")) helicopterAnimator->PlayCrashAnimation();
}

// Hands the occupants to the animator and tells whether the manoeuvre can be played. Without an
// animator the spot is closed at once instead.
bool HideSystemManager::BoardHelicopter(const char* manoeuvre) {
    if (helicopterAnimator) {
        helicopterAnimator->AttachPassengersPreserveWorldPosition(helicopterSpot->HiddenStudents());
    } else {
        Log::Warning("[HideSystem] 直升机{0}失败：缺少 HelicopterEntrance，将直接关闭直升机躲藏点。", manoeuvre);
        HideHelicopterSpot();
    }
    return helicopterAnimator;
}

bool HideSystemManager::IsDrellanInsideHelicopter() const {
    // The cast gives null for another kind of student and for a portrait without one, so neither
    // counts.
    const auto isDrellan = [](const DraggableStudent* each) { return dynamic_cast<Drellan*>(each->studentRef.Get()); };
    return helicopterSpot && std::ranges::any_of(helicopterSpot->HiddenStudents(), isDrellan);
}

bool HideSystemManager::IsHelicopterShown() const {
    return helicopterSpot && helicopterSpot->IsShown();
}

bool HideSystemManager::IsHelicopterBusy() const {
    return (helicopterAnimator && helicopterAnimator->IsAnimating()) || (crashDrop && crashDrop->IsFlying());
}

void HideSystemManager::ResetHelicopter() {
    if (crashDrop) crashDrop->Reset();
    HideHelicopterSpot();
}

void HideSystemManager::HideHelicopterSpot() {
    if (!helicopterSpot) return;
    if (helicopterAnimator) {
        // Motion is stopped before the snap, so that a running animation can't move the helicopter
        // away from its start pose again.
        helicopterAnimator->StopAllHelicopterMotion();
        helicopterAnimator->SnapToEntranceStartPose();
    }
    helicopterSpot->DetachAll();
    UnregisterDynamicSpot(helicopterSpot);
    SetActive(helicopterSpot, false);
}

}  // namespace afterhours
