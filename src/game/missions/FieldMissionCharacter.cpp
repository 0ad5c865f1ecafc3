/*
 * Offers the player a field mission and turns the choice into a running one. When the event plays,
 * BuildDoorDialogue collects the students who may go, and ShowCharacterDisplay makes avatars from
 * that same list, so the dialogue has to be built first. Dispatch takes one unit for each filled
 * slot out of the inventory and hands these units to FieldMissionManager, or puts them back if it
 * refuses. Waiting on and the end of the event both remove the avatars and bring back the room
 * panel before their callbacks run.
 */
#include "game/missions/FieldMissionCharacter.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemBase.h"
#include "game/missions/FieldMissionManager.h"
#include "game/missions/FieldMissionSelectNode.h"
#include "game/missions/FieldMissionSlotUI.h"
#include "game/missions/FieldMissionUtil.h"
#include "game/night/NightGameManager.h"
#include "game/night/screens/NightGameUIManager.h"
#include "game/night/students/InteractableStudent.h"
#include "game/night/students/StudentAvatar.h"

namespace afterhours {

namespace {

// Takes one unit of the chosen stack out of the inventory; of another of its kind, if an earlier slot has used it up.
ItemBase* TakeOneUnit(InventoryManager& inventory, ItemBase& chosen, int slot) {
    if (!chosen.CanCarryOnFieldMission()) {
        Log::Warning("[FieldMissionCharacter] 物品 {0} 不允许打野携带，已跳过栏位 {1}。", chosen.itemName, slot);
        return nullptr;
    }
    ItemBase* stack = chosen.quantity > 0 ? &chosen : inventory.FindByAssetId(chosen.assetId);
    if (!stack || stack->quantity <= 0) {
        Log::Warning("[FieldMissionCharacter] 物品 {0} 数量不足，无法携带。", chosen.itemName);
        return nullptr;
    }
    // The copy is made while the stack still has its units. From a stack of 3 one unit goes and 2
    // stay; from a stack of 1 nothing stays, and the stack itself is taken out below.
    ItemBase& unit = stack->Clone(1);
    stack->AddQuantity(-1);
    if (stack->quantity > 0) {
        inventory.NotifyChanged();
    } else {
        inventory.RemoveItem(stack);
    }
    return &unit;
}

// Units keep the slot number of the stack they came from, and a slot that yields no unit stays
// empty. Without an inventory the result is an empty loadout, with which the student can still be
// sent.
FieldMissionLoadout ExtractAndCloneLoadout(const FieldMissionLoadout& chosen) {
    FieldMissionLoadout carried(chosen.Student());
    if (!InventoryManager::Instance) {
        Log::Warning("[FieldMissionCharacter] InventoryManager 不存在，无法提取携带物品。");
        return carried;
    }
    // The count is read once, before the first unit is taken, because it depends on the effects of
    // the chosen stacks, and those are drained in this loop.
    for (int slot = 0, count = chosen.TotalSlotCount(); slot < count; ++slot) {
        ItemBase* stack = chosen.GetSlot(slot);
        ItemBase* unit = stack ? TakeOneUnit(*InventoryManager::Instance, *stack, slot) : nullptr;
        if (!unit) continue;
        // Place rather than TrySetSlot: the unit has already left the inventory, so for the last
        // one of its kind the stock test would compare 0 with 0 and refuse it.
        carried.Place(slot, unit);
        Log::Info("[FieldMissionCharacter] {0} 携带 {1} x1，已从背包扣除，任务栏位：{2}", chosen.Student()->itemName,
                  unit->itemName, slot);
    }
    return carried;
}

}  // namespace

void FieldMissionCharacter::Describe(Fields& fields) {
    InteractableItemCharacter::Describe(fields);
    fields("slotUIPrefab", slotUIPrefab)("slotContainer", slotContainer)("selectSound", selectSound);
}

// Both callbacks are stored before the event starts, so they are in place whenever it ends.
void FieldMissionCharacter::TriggerFieldMissionEvent(Callback continueWait, Callback complete) {
    onContinueWait = std::move(continueWait);
    onComplete = std::move(complete);
    PlayDoorEvent();
}

// The list is built anew for each dialogue. Without a night it stays empty, and the selector is
// returned all the same.
Talk FieldMissionCharacter::BuildDoorDialogue(int /*knockCount*/) {
    availableStudents.clear();
    if (const NightGameManager* night = NightGameManager::Instance) {
        for (InteractableStudent* student : night->ActiveStudents()) {
            if (!FieldMissionUtil::CanAssignToFieldMission(student) || student->IsOnFieldMission()) continue;
            availableStudents.emplace_back(student);
        }
    }
    return talk::Node<FieldMissionSelectNode>(Ref(this));
}

SceneObject* FieldMissionCharacter::ShowCharacterDisplay() {
    SceneObject* row = EnsureCurrentDisplayInstance();
    // Avatars that are already there are reused, so a repeated call does not double the row.
    // CleanupAvatars empties the list, after which the next call builds it again.
    if (!row || !spawnedAvatars.empty()) return row;
    for (InteractableStudent* student : availableStudents) {
        if (!student || !student->avatarPrefab) continue;
        StudentAvatar* avatar = Instantiate(student->avatarPrefab, row);
        avatar->Owner().SetName(student->itemName + "的头像");
        avatar->Setup(student);
        avatar->SetInteractable(true);
        spawnedAvatars.emplace_back(avatar);
    }
    return row;
}

// The units are out of the inventory before the manager is asked, so a refusal has to be undone
// here. After a success they belong to the mission and must not be touched.
void FieldMissionCharacter::Dispatch(const FieldMissionLoadout& chosen) {
    InteractableStudent* student = chosen.Student();
    if (!student) return Log::Warning("[FieldMissionCharacter] UI Loadout 或所属学生为空，无法派遣。");
    const FieldMissionLoadout carried = ExtractAndCloneLoadout(chosen);
    if (FieldMissionManager::Instance && FieldMissionManager::Instance->SendOnMission(student, carried)) return;
    // The inventory needs no test of its own: without one, nothing was extracted and this loop has
    // no items.
    for (ItemBase* unit : carried.CarriedItems()) InventoryManager::Instance->AddItem(unit);
    Log::Warning("[FieldMissionCharacter] 派遣 {0} 失败，已清理创建的携带物品副本。", student->itemName);
}

void FieldMissionCharacter::HandleContinueWait() {
    ReturnToRoom();
    Notify(onContinueWait);
}

// Runs after HandleContinueWait too when the player waits; the second cleanup then finds an empty
// list. The stored callback comes before the one passed in.
void FieldMissionCharacter::OnDoorEventEnd(Callback callback) {
    ReturnToRoom();
    Notify(onComplete);
    Notify(std::move(callback));
}

void FieldMissionCharacter::ReturnToRoom() {
    CleanupAvatars();
    if (NightGameUIManager::Instance) NightGameUIManager::Instance->ShowRoomPanelCanvas();
}

void FieldMissionCharacter::CleanupAvatars() {
    for (StudentAvatar* avatar : spawnedAvatars) Destroy(avatar);
    spawnedAvatars.clear();
}

}  // namespace afterhours
