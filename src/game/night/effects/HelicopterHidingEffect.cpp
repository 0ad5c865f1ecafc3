/*
 * Shows a helicopter spot when a hide sequence starts and settles its fate when the sequence is
 * confirmed. The start handler stores the spot in activeHelicopter, and the confirm handler does
 * nothing without it. Confirming with passengers aboard leads either to a flight back or to a
 * crash in which they are caught.
 */
#include "game/night/effects/HelicopterHidingEffect.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/night/GameEventBus.h"
#include "game/night/students/DraggableStudent.h"
#include "game/threats/hiding/HideSystemManager.h"
#include "game/threats/hiding/HidingSpot.h"

namespace afterhours {

void HelicopterHidingEffect::Describe(Fields& fields) {
    StudentEffect::Describe(fields);
    fields("crashChance", crashChance);
}

void HelicopterHidingEffect::SubscribeEvents() {
    GameEventBus::Subscribe(this, &HelicopterHidingEffect::OnHideStart);
    GameEventBus::Subscribe(this, &HelicopterHidingEffect::OnHideConfirm);
}

void HelicopterHidingEffect::UnsubscribeEvents() {
    GameEventBus::Unsubscribe(this, &HelicopterHidingEffect::OnHideStart);
    GameEventBus::Unsubscribe(this, &HelicopterHidingEffect::OnHideConfirm);
}

// A helicopter serves the raid that called it; at another its owner may be gone.
void HelicopterHidingEffect::OnHideStart(HideSequenceStartEvent& /*event*/) {
    // Cleared before the checks, so a start that ends early leaves no older helicopter for the
    // confirmation to use.
    activeHelicopter = nullptr;
    if (!IsAtWork() || !HideSystemManager::Instance) return;
    activeHelicopter = HideSystemManager::Instance->ShowHelicopterSpot();
    if (!activeHelicopter) return Log::Warning("[Helicopter] 直升机预制件未在 HideSystemManager 中配置！");
    Log::Info("[Helicopter] {0} 召唤了私人直升机！", ObjectName());
}

void HelicopterHidingEffect::OnHideConfirm(HideSequenceConfirmEvent& /*event*/) {
    HideSystemManager* hiding = HideSystemManager::Instance;
    // The owner is checked again because it may have stopped being at work since the start.
    if (!activeHelicopter || !hiding || !IsAtWork()) return;
    const std::vector<DraggableStudent*> passengers = activeHelicopter->HiddenStudents();
    // An empty helicopter returns before the roll, so it neither crashes nor flies off.
    if (passengers.empty()) return Log::Info("[Helicopter] 直升机内无人，本回合保留显示。");

    if (!Random::Chance(crashChance)) {
        Log::Info("[Helicopter] 直升机开始返航，并携带其中的学生一起移动。");
        return hiding->StartHelicopterFlyBackNow();
    }
    Log::Warning("【坠机警报】直升机坠毁了！里面有 {0} 人被抓！", passengers.size());
    // The passengers are caught from a local list before the crash starts, so the loop does not
    // depend on what the spot holds meanwhile.
    for (const DraggableStudent* passenger : passengers) hiding->CatchStudent(passenger->studentRef);
    hiding->StartHelicopterCrashNow();
}

std::string HelicopterHidingEffect::GetEffectDescription() const {
    return Format("提供专属躲藏点【私人直升机】(免疫搜查，但 {0:P0} 概率坠机导致全员被抓)", crashChance);
}

}  // namespace afterhours
