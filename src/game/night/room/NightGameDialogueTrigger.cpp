/*
 * Decides frame by frame whether a side scene is on offer, and starts it on a click. CanShow
 * combines the used flag, the students and the items; Refresh passes the result to the canvas
 * group, the button and the visible flag that drives the wobble. A click checks everything again
 * before it uses the trigger up. SaveKey and SetTriggeredFromSave let the used flag be kept
 * outside this component.
 */
#include "game/night/room/NightGameDialogueTrigger.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Strings.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemBase.h"
#include "game/night/screens/NightGameUIManager.h"
#include "game/night/students/InteractableStudent.h"
#include "game/progress/NewAchievementItem.h"
#include "game/progress/NewAchievementManager.h"
#include "game/story/NodeGraphComponent.h"

namespace afterhours {
namespace {

// As in "Canvas[0]/Room[2]/Trigger[1]".
std::string IndexedPath(const SceneObject& object) {
    // The sibling index keeps objects of the same name apart. Renaming or reordering an object or
    // one of its parents therefore changes its key.
    const std::string level = Format("{0}[{1}]", object.Name(), object.SiblingIndex());
    return object.Parent() ? IndexedPath(*object.Parent()) + "/" + level : level;
}

}  // namespace

void NightGameDialogueTrigger::Describe(Fields& fields) {
    fields("dialogueGraph", dialogueGraph)("linkedAchievementPrefab", linkedAchievementPrefab);
    fields("requiredStudents", requiredStudents)("requiredItems", requiredItems)("customSaveKey", customSaveKey);
    fields("canvasGroup", canvasGroup)("triggerButton", triggerButton)("iconRect", iconRect);
    fields("shakeAngle", shakeAngle)("shakeSpeed", shakeSpeed)("shakePhaseOffset", shakePhaseOffset);
    fields("useUnscaledTime", useUnscaledTime);
}

void NightGameDialogueTrigger::OnCreated() {
    if (!canvasGroup) canvasGroup = Get<CanvasGroup>();
    if (triggerButton) triggerButton->onClick.Subscribe(this, &NightGameDialogueTrigger::OnClicked);
    if (iconRect) iconBaseRotation = iconRect->rotation;
}

void NightGameDialogueTrigger::OnUpdate() {
    Refresh();
    if (!iconRect) return;
    const float time = Time::Now(useUnscaledTime ? Clock::Ambient : Clock::Scaled);
    // The swing is added to the recorded rotation, so it does not drift. With angle 12 and speed 6
    // it runs from -12 to +12 around the base, one full swing taking 2π/6, about 1.05 of the
    // clock's units.
    iconRect->rotation = iconBaseRotation + (visible ? shakeAngle * std::sin(time * shakeSpeed + shakePhaseOffset) : 0);
}

void NightGameDialogueTrigger::OnClicked() {
    const auto& screens = NightGameUIManager::Instance;
    // A click whose scene would be refused must not use the trigger up.
    if (!dialogueGraph || !CanShow() || !screens || !screens->CanPlayOverlayDialogue()) return;
    // Set before the refresh, so the icon is already hidden and the button dead when the scene
    // starts.
    hasTriggered = true;
    Refresh();
    if (linkedAchievementPrefab) UnlockAchievement();
    screens->PlayOverlayDialogueWithTransition(dialogueGraph);
}

bool NightGameDialogueTrigger::CanShow() const {
    const auto isPresent = [](const InteractableStudent* student) { return student && student->IsActive(); };
    // An empty student list passes, while a null entry in it fails.
    return !hasTriggered && std::ranges::all_of(requiredStudents, isPresent) && HasRequiredItems();
}

bool NightGameDialogueTrigger::HasRequiredItems() const {
    const auto& inventory = InventoryManager::Instance;
    // Entries of one kind add up: for a list of A, A, B each A asks for two units and B for one. A
    // null entry or an absent inventory fails, but an empty list passes even without an inventory.
    return std::ranges::all_of(requiredItems, [&](const ItemBase* kind) {
        const auto isSameKind = [&](const ItemBase* other) { return other && other->assetId == kind->assetId; };
        return kind && inventory &&
               inventory->CountByAssetId(kind->assetId) >= std::ranges::count_if(requiredItems, isSameKind);
    });
}

void NightGameDialogueTrigger::SetTriggeredFromSave(bool triggered) {
    hasTriggered = triggered;
    Refresh();
}

std::string NightGameDialogueTrigger::SaveKey() const {
    return IsBlank(customSaveKey) ? IndexedPath(Owner()) : customSaveKey;
}

int NightGameDialogueTrigger::LinkedAchievementId() const {
    return linkedAchievementPrefab ? linkedAchievementPrefab->AchievementId() : -1;
}

void NightGameDialogueTrigger::Refresh() {
    visible = CanShow();
    if (canvasGroup) canvasGroup->SetShown(visible);
    if (triggerButton) triggerButton->interactable = visible;
}

void NightGameDialogueTrigger::UnlockAchievement() const {
    // The prefab is dereferenced unchecked; OnClicked calls this only when one is linked.
    const std::string& name = linkedAchievementPrefab->ObjectName();
    if (!NewAchievementManager::Instance) {
        Log::Warning("[NightGameDialogueTrigger] 未找到 NewAchievementManager，无法解锁绑定成就：{0}", name);
    } else if (LinkedAchievementId() <= 0) {
        Log::Warning("[NightGameDialogueTrigger] 绑定成就 {0} 的 AchievementId 非法：{1}", name, LinkedAchievementId());
    } else {
        NewAchievementManager::Instance->TriggerAchievement(LinkedAchievementId());
    }
}

}  // namespace afterhours
