/*
 * Runs the dispatch dialogue as a coroutine: it finds a canvas, makes the spawned avatars
 * clickable, shows the choices, then waits until a choice sets the answer. Picking an avatar makes
 * a new loadout that the dialogue text and the slot widgets both read, so the loadout has to exist
 * before either is refreshed. A slot change comes back through a callback that redraws the text
 * and, if the number of slots differs, the widgets too. Sending the student happens inside the
 * choice's click, while waiting on is handled once the coroutine resumes.
 */
#include "game/missions/FieldMissionSelectNode.h"

#include "engine/core/Log.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemBase.h"
#include "game/missions/FieldMissionCharacter.h"
#include "game/missions/FieldMissionSlotUI.h"
#include "game/missions/FieldMissionUtil.h"
#include "game/night/screens/NightGameDialogueCanvas.h"
#include "game/night/students/InteractableStudent.h"
#include "game/night/students/StudentAvatar.h"
#include "game/settings/AudioManager.h"

namespace afterhours {

namespace {

template <class Number>
std::string NoteIfAny(std::string_view pattern, Number bonus) {
    // Zero and negative bonuses add nothing to the line: 2 gives "（学生效果 +2）", 0 gives an empty
    // string.
    return bonus > 0 ? Format(pattern, bonus) : "";
}

}  // namespace

Routine FieldMissionSelectNode::Execute(IDoorEventContext& context) {
    canvas = context.ActiveDialogueCanvas();
    if (!canvas) canvas = NightGameDialogueCanvas::Instance;
    if (!canvas) co_return Log::Error("[FieldMissionSelectNode] 未找到 NightGameDialogueCanvas。");
    OfferAvatars();
    // Avatars go first because preselecting one creates the loadout, and the dispatch choice is
    // offered only if there is one.
    OfferChoices();
    co_await Until([this] { return answer != Answer::None; });
    ClearSlotUI();
    if (answer == Answer::KeepWaiting) owner->HandleContinueWait();
}

void FieldMissionSelectNode::OfferAvatars() {
    const auto& avatars = owner->GetSpawnedAvatars();
    if (avatars.empty()) return canvas->SetDialogueText("现在没有可以派遣的同学。");
    for (StudentAvatar* avatar : avatars) {
        avatar->Setup(avatar->Student(), WhileAlive([this](StudentAvatar& clicked) { OnAvatarClicked(clicked); }));
    }
    SelectAvatar(*avatars.front());
}

// The slots go with the answer, before a second finger in the same frame can reach one that the dispatch has emptied.
void FieldMissionSelectNode::OfferChoices() {
    const auto answerWith = [this](Answer given, bool dispatches = false) {
        return WhileAlive([this, given, dispatches] {
            answer = given;
            ClearSlotUI();
            // Reads the loadout at the click, not when the choices were built, so a student picked
            // in between is the one sent.
            if (dispatches) owner->Dispatch(*currentLoadout);
        });
    };
    std::vector<DoorChoice> choices;
    if (currentLoadout) choices.push_back({"派遣这位同学打野", answerWith(Answer::Done, true)});
    choices.push_back({"先不派人", answerWith(Answer::Done)});
    choices.push_back({"再等等看", answerWith(Answer::KeepWaiting)});
    canvas->ShowChoices(choices);
}

void FieldMissionSelectNode::OnAvatarClicked(const StudentAvatar& clicked) {
    AudioManager::PlaySFX(owner->SelectSound());
    SelectAvatar(clicked);
}

void FieldMissionSelectNode::SelectAvatar(const StudentAvatar& selected) {
    // An avatar without a student leaves the earlier selection and its loadout as they were.
    if (!selected.Student()) return;
    for (StudentAvatar* avatar : owner->GetSpawnedAvatars()) avatar->SetSelected(avatar == &selected);
    // Picking the same student again also starts a new loadout. Old widgets keep the previous one
    // alive through their own pointer until they are gone.
    currentLoadout = std::make_shared<FieldMissionLoadout>(selected.Student());
    RefreshSelectedStudentText();
    RebuildSlotUI();
}

void FieldMissionSelectNode::RefreshSelectedStudentText() {
    const InteractableStudent* student = currentLoadout->Student();
    canvas->SetDialogueText(student->itemName + FieldMissionDialogue::Describe(student) +
                            Format("\n携带栏位: {0}", currentLoadout->TotalSlotCount()) +
                            NoteIfAny("（学生效果 +{0}）", student->GetFieldExtraItemSlots()) +
                            NoteIfAny("  |  打野能力: +{0}", currentLoadout->GetTotalAbilityBonus()) +
                            NoteIfAny("  |  额外收获: +{0}", currentLoadout->GetTotalExtraLoot()) +
                            NoteIfAny("  |  成功率加成: +{0:P0}", currentLoadout->GetTotalSuccessChanceBonus()));
}

void FieldMissionSelectNode::RebuildSlotUI() {
    ClearSlotUI();
    // Without a prefab or container the player can still choose and send a student, just with no
    // slots to fill.
    if (!owner->SlotUIPrefab() || !owner->SlotContainer()) return;
    for (int index = 0; index < currentLoadout->TotalSlotCount(); ++index) {
        FieldMissionSlotUI* slot = Instantiate(owner->SlotUIPrefab(), owner->SlotContainer());
        slot->Setup(index, currentLoadout, GetAvailableItemsFromInventory());
        slot->OnSlotChanged = WhileAlive([this] { OnAnySlotChanged(); });
        spawnedSlots.emplace_back(slot);
    }
}

// Hidden at once, for they go only at the end of the frame.
void FieldMissionSelectNode::ClearSlotUI() {
    for (const Ref<FieldMissionSlotUI>& slot : spawnedSlots) {
        SetActive(slot, false);
        Destroy(slot);
    }
    spawnedSlots.clear();
}

void FieldMissionSelectNode::OnAnySlotChanged() {
    currentLoadout->EmptyClosedSlots();
    // With 2 widgets and a count of 3 all are rebuilt. At an equal count they stay, so the clicked
    // widget survives its own click.
    if (currentLoadout->TotalSlotCount() != std::ssize(spawnedSlots)) RebuildSlotUI();
    RefreshSelectedStudentText();
}

// What other slots hold is not left out here: a slot asks the loadout at each click, when it may be free again.
std::vector<ItemBase*> FieldMissionSelectNode::GetAvailableItemsFromInventory() {
    if (!InventoryManager::Instance) return {};
    // A copy, so the filter below leaves the inventory's own list alone.
    std::vector<ItemBase*> stacks = InventoryManager::Instance->Stacks();
    std::erase_if(stacks, [](const ItemBase* stack) { return !stack->CanCarryOnFieldMission(); });
    return stacks;
}

}  // namespace afterhours
