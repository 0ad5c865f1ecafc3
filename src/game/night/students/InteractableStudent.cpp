/*
 * Carries a student through a night: the chance to be drawn, the talk at the door, the entry, turn
 * ends and the departure. The answer at the door only sets acceptedThisKnock;
 * HandleDoorEventComplete reads it later and either calls EnterRoom or clears the mission state.
 * That state decides whether an entry counts as a return, and isDead shuts off both the draw and
 * the entry. Entering, leaving and turn ends reach the effects as well as a virtual hook, so
 * characters can add rules without replacing the sequence.
 */
#include "game/night/students/InteractableStudent.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "game/items/CharacterStats.h"
#include "game/night/NightGameManager.h"
#include "game/night/effects/StudentEffect.h"
#include "game/night/room/InteractableItemVisual.h"
#include "game/night/students/DraggableStudent.h"
#include "game/night/students/StudentAvatar.h"
#include "game/night/students/StudentTooltip.h"
#include "game/settings/AudioManager.h"
#include "game/settings/GameDifficultyRules.h"

namespace afterhours {

void InteractableStudent::Describe(Fields& fields) {
    InteractableItemCharacter::Describe(fields);
    fields("draggableStudent", draggableStudent)("avatarPrefab", avatarPrefab);
    fields("markerPrefab", markerPrefab)("characterImage", characterImage);
    fields("enterDoorSound", enterDoorSound)("jungleReturnSound", jungleReturnSound);
    fields("jungleLeaveSound", jungleLeaveSound)("tooltip", tooltip)("fieldAbility", fieldAbility);
    fields("drawProbabilityByQueueCount", drawProbabilityByQueueCount);
    fields("missionReturnHungerMin", missionReturnHungerMin)("missionReturnHungerMax", missionReturnHungerMax);
    fields("missionReturnThirstMin", missionReturnThirstMin)("missionReturnThirstMax", missionReturnThirstMax);
}

void InteractableStudent::Initialize() {
    InteractableItemCharacter::Initialize();
    characterType = CharacterType::Classmate;
    // Goes through the setter rather than the field, so a bandage left from an earlier capture is
    // taken off again.
    SetMissionState(StudentMissionState::None);
    isDead = false;
    isRationalSlave = false;
    RefreshEffects();
    itemHistory = {};
    if (tooltip) tooltip->Hide();
}

void InteractableStudent::OnHoverEnter() {
    if (tooltip) tooltip->Show(this, Stats());
}

void InteractableStudent::OnHoverExit() {
    if (tooltip) tooltip->Hide();
}

// Rolls afresh: a roll below the chance sets the flag, and outside the mode it is cleared.
void InteractableStudent::AssignRationalSlaveForNewSession() {
    using namespace GameDifficultyRules;
    isRationalSlave = IsRationalSlaveMode() && Random::Value() < RationalSlaveChance();
}

float InteractableStudent::GetDrawProbability(int studentsAlreadyDrawn) const {
    if (isDead || IsActive() || IsOnFieldMission() || drawProbabilityByQueueCount.empty()) return 0;
    const int last = static_cast<int>(drawProbabilityByQueueCount.size()) - 1;
    float chance = drawProbabilityByQueueCount[Clamp(studentsAlreadyDrawn, 0, last)];
    if (NightGameManager* night = NightGameManager::Instance) {
        chance *= night->GetRoomWeightMult(WeightModTarget::Classmate);
    }
    return Clamp01(chance * GameDifficultyRules::StudentDrawProbabilityMultiplier());
}

Talk InteractableStudent::BuildDoorDialogue(int knockCount) {
    using namespace talk;
    return {
        Npc(knockCount == 1 ? GetFirstKnockLine() : GetRepeatKnockLine(knockCount)),
        Choice({{"当然，进来吧！", Accept()}, {"今晚不方便。", Reject()}}),
    };
}

std::string InteractableStudent::GetFirstKnockLine() const {
    return Format("（敲门）是我，{0}！能让我进来吗？", ObjectName());
}

std::string InteractableStudent::GetRepeatKnockLine(int knockCount) const {
    return Format("又是我，{0}，第 {1} 次来了。能进去吗？", ObjectName(), knockCount);
}

void InteractableStudent::AcceptStudent() {
    acceptedThisKnock = true;
    Log::Info("[Student] {0} 被接受进入房间", ObjectName());
}

void InteractableStudent::RejectStudent() {
    acceptedThisKnock = false;
    Log::Info("[Student] {0} 被拒绝", ObjectName());
}

void InteractableStudent::HandleDoorEventComplete(Callback onComplete) {
    // Reading the flag also clears it, so an acceptance can't carry over to the next knock. A talk
    // that ended without an answer counts as a refusal.
    if (std::exchange(acceptedThisKnock, false)) {
        EnterRoom();
    } else {
        // A student turned away after a mission loses the return: the next entry is an ordinary
        // one, without recovery.
        SetMissionState(StudentMissionState::None);
        Log::Info("[Student] {0} 被拒绝进门，归来状态已重置", ObjectName());
    }
    Notify(std::move(onComplete));
}

bool InteractableStudent::IsReturning() const {
    return FieldMissionSucceeded() || FieldMissionFailed() || WasCaughtByInstructor();
}

void InteractableStudent::EnterRoom() {
    if (isDead) return Log::Info("[Student] {0} 已是 dead 状态，不能再次进入房间", ObjectName());
    if (IsReturning()) {
        PlayJungleReturnSound();
        RecoverAfterMission();
    } else {
        PlayEnterDoorSound();
    }
    // The mission state is still set here, so effects can tell a return from a first entry. They
    // are told before the character's own hook and before the night adds the student.
    const int effectCount = AnnounceEntryToEffects();
    OnEnterRoom();
    if (NightGameManager* night = NightGameManager::Instance) night->AddStudent(ItemGuid());
    LogEntry(effectCount);
}

int InteractableStudent::AnnounceEntryToEffects() {
    RefreshEffects();
    const std::vector<StudentEffect*> effective = EffectiveEffects();
    for (StudentEffect* effect : effective) {
        effect->OnEnterRoom();
        if (IsReturning()) effect->OnEnterRoomAfterMission(missionState);
    }
    NotifyEffectsChanged();
    return static_cast<int>(effective.size());
}

void InteractableStudent::LogEntry(int effectCount) const {
    std::vector parts{Format("[Student] {0}（{1}）进入房间", ObjectName(), ItemGuid())};
    parts.push_back(IsReturning() ? Format("打野归来 | 原因:{0}", missionState) : "首次进门");
    if (effectCount > 0) parts.push_back(Format("触发 {0} 个效果", effectCount));
    Log::Info(Join(parts, " | "));
}

void InteractableStudent::RecoverAfterMission() {
    CharacterStats* stats = Stats();
    if (!stats) return;
    // The two amounts are rolled separately, between 2 and 4 by default. A roll of zero or less
    // adds nothing, so a range of 0 to 0 turns that recovery off.
    const float hunger = Random::Range(missionReturnHungerMin, missionReturnHungerMax);
    const float thirst = Random::Range(missionReturnThirstMin, missionReturnThirstMax);
    if (hunger > 0) stats->AddHunger(hunger);
    if (thirst > 0) stats->AddThirst(thirst);
    Log::Info("[Student] {0} 打野归来恢复 饱食+{1:F1} 口渴+{2:F1}", ObjectName(), hunger, thirst);
}

void InteractableStudent::LeaveRoom() {
    isLeaving = true;
    // Clears the flag on either way out, the early return below included.
    const ScopeGuard left([this] { isLeaving = false; });
    OnLeaveRoom();
    for (StudentEffect* effect : EffectiveEffects()) effect->OnLeaveRoom();
    if (NightGameManager* night = NightGameManager::Instance) night->RemoveStudent(this);

    // A student who is out on a mission or was caught must keep that state after leaving. A
    // success or failure has served its purpose by now and is cleared.
    if (IsOnFieldMission() || WasCaughtByInstructor()) {
        return Log::Info("[Student] {0} 离开房间，保留特殊状态: {1}", ObjectName(), missionState);
    }
    SetMissionState(StudentMissionState::None);
    Log::Info("[Student] {0} 离开房间，状态已重置", ObjectName());
}

void InteractableStudent::LeaveRoomDead() {
    // Marked first, so that the hooks and effects run by LeaveRoom already see a dead student.
    MarkDead();
    LeaveRoom();
}

void InteractableStudent::MarkDead() {
    isDead = true;
    Log::Info("[Student] {0} 已死亡（饿死/渴死/永久驱逐），不再参与敲门抽取", ObjectName());
}

void InteractableStudent::ExpelForeverByDead() {
    if (isDead) return Log::Info("[Student] {0} 已处于 dead 状态，忽略重复驱逐", ObjectName());
    MarkDead();
    // Cleared before LeaveRoom, which would otherwise keep OnMission or CaughtByInstructor.
    SetMissionState(StudentMissionState::None);
    isInteractable = false;
    if (IsActive()) {
        LeaveRoom();
    } else {
        Deactivate();
        if (tooltip) tooltip->Hide();
    }
    Log::Info("[Student] {0} 已被永久赶走（复用 dead 逻辑）", ObjectName());
}

void InteractableStudent::ProcessTurnEnd() {
    for (StudentEffect* effect : GetAllEffects()) {
        // Asked right before the call, so an effect switched off by an earlier one is skipped.
        // Once the student is no longer active, the remaining effects are not told.
        if (effect->IsEffective()) effect->OnTurnEnd();
        if (!IsActive()) break;
    }
    OnTurnEnd();
}

void InteractableStudent::SetMissionState(StudentMissionState state) {
    // The new state is stored before the hook runs, so overrides read the new one. Setting the
    // same state again triggers nothing.
    if (std::exchange(missionState, state) != state) OnMissionStateChanged();
}

void InteractableStudent::OnMissionStateChanged() {
    if (visual) visual->SetBandageVisible(WasCaughtByInstructor());
}

void InteractableStudent::PlayEnterDoorSound() const {
    AudioManager::PlaySFX(enterDoorSound);
}

void InteractableStudent::PlayJungleReturnSound() const {
    AudioManager::PlaySFX(jungleReturnSound);
}

void InteractableStudent::PlayJungleLeaveSound() const {
    AudioManager::PlaySFX(jungleLeaveSound);
}

}  // namespace afterhours
