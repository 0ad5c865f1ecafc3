/*
 * Turns presses on the slot screen into saves, loads and deletes of the picked slot. A row click
 * sets currentSelectedSlot, which the detail buttons then act on; overwriting and deleting first
 * pass through one shared question, with confirmDialogAction holding what was asked. Saves and
 * loads go through GameFlowManager when there is one, else straight to NewSaveSystem, while
 * deletes go straight there in either case. After a save or delete the list is built afresh.
 */
#include "game/progress/SaveLoadPanel.h"

#include "engine/core/Fields.h"
#include "engine/ui/IfPresent.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/progress/FileTroubleTexts.h"
#include "game/progress/NewSaveSystem.h"
#include "game/progress/SaveSlotInfo.h"
#include "game/run/GameFlowManager.h"

// What the panel's buttons do. SaveLoadPanelView.cpp fills its list and its detail pane.
namespace afterhours {
namespace {

constexpr std::string_view NoFlowWarning = "[SaveLoadPanel] GameFlowManager 不存在，直接调用 NewSaveSystem";

// Each slot from 0 up for which `matches` is true adds 1. With no NewSaveSystem the loop does not
// run and the count is 0.
int CountSlots(auto matches) {
    const NewSaveSystem* saves = NewSaveSystem::Instance;
    int count = 0;
    for (int slot = 0; saves && slot < saves->MaxSaveSlots(); ++slot) count += matches(*saves, slot);
    return count;
}

}  // namespace

void SaveLoadPanel::Describe(Fields& fields) {
    fields("titleText", titleText)("saveListScrollRect", saveListScrollRect)("saveListContent", saveListContent);
    fields("saveItemButtonTemplate", saveItemButtonTemplate)("saveGameButton", saveGameButton);
    fields("saveGameButtonText", saveGameButtonText)("backButton", backButton)("saveDetailPanel", saveDetailPanel);
    fields("saveDetailTitle", saveDetailTitle)("saveDetailTime", saveDetailTime);
    fields("saveDetailContext", saveDetailContext)("saveDetailMode", saveDetailMode);
    fields("saveDetailDifficulty", saveDetailDifficulty)("saveDetailExtra", saveDetailExtra);
    fields("saveDetailImage", saveDetailImage)("loadSaveButton", loadSaveButton)("deleteSaveButton", deleteSaveButton);
    fields("deleteConfirmPanel", deleteConfirmPanel)("deleteConfirmText", deleteConfirmText);
    fields("confirmDeleteButton", confirmDeleteButton)("cancelDeleteButton", cancelDeleteButton)("hintText", hintText);
    fields("selectedSlotColor", selectedSlotColor)("currentAutoSlotColor", currentAutoSlotColor);
    fields("historyAutoSlotColor", historyAutoSlotColor)("emptySlotColor", emptySlotColor);
    fields("normalSaveSlotColor", normalSaveSlotColor)("autoSaveNote", autoSaveNote);
    fields.Action("OpenToSave", [this] { Open(SaveLoadMode::Save); });
}

void SaveLoadPanel::OnCreated() {
    // A panel that does not become the Instance stops here, with no button bound.
    if (!ClaimInstance()) return;
    WhenClicked(backButton, this, &SaveLoadPanel::Close);
    WhenClicked(loadSaveButton, this, &SaveLoadPanel::OnLoadSelectedSave);
    WhenClicked(deleteSaveButton, this, &SaveLoadPanel::OnDeleteSelectedSave);
    WhenClicked(confirmDeleteButton, this, &SaveLoadPanel::OnConfirmDialogConfirmed);
    WhenClicked(cancelDeleteButton, this, &SaveLoadPanel::OnConfirmDialogCancelled);
    WhenClicked(saveGameButton, this, &SaveLoadPanel::OnSaveGameClicked);
}

bool SaveLoadPanel::HasAnySave() {
    return CountSlots([](const NewSaveSystem& saves, int slot) { return saves.HasSave(slot); }) > 0;
}

int SaveLoadPanel::GetManualSaveCount() {
    return CountSlots([](const NewSaveSystem& saves, int slot) {
        const std::optional<GameSaveData> save = saves.GetSaveData(slot);
        // An empty or damaged slot gives no data, so neither counts as a manual save.
        return save && !save->isAutoSave;
    });
}

void SaveLoadPanel::Open(SaveLoadMode mode, Callback onClose) {
    currentMode = mode;
    onCloseCallback = std::move(onClose);
    SetText(titleText, mode == SaveLoadMode::Load ? "读取存档" : "保存游戏");
    // The first activation brings the panel to life, so it comes before the list is filled.
    Owner().SetActive(true);
    ShowFreshList();
}

void SaveLoadPanel::Close() {
    ResetConfirmDialogState();
    Owner().SetActive(false);
    currentSelectedSlot.reset();
    // The callback is taken out of the member before it runs, so it runs once for each Open and
    // may itself open the panel again with a new one.
    Notify(std::exchange(onCloseCallback, nullptr));
}

void SaveLoadPanel::OnSaveItemClicked(int slot) {
    currentSelectedSlot = slot;
    UpdateAllButtonColors();
    // A filled slot is only shown, in either mode; overwriting it takes the button in the details
    // and a confirmation. An empty one is saved into at once when the panel is open for saving,
    // unless it is the run's auto-save slot.
    if (NewSaveSystem::Instance->HasSave(slot)) return ShowSaveDetail(slot);
    if (currentMode == SaveLoadMode::Save && slot != SaveSlotInfo::RunAutoSaveSlot()) ExecuteSave(slot);
}

void SaveLoadPanel::OnSaveGameClicked() {
    // With no manual slot free, the press does nothing.
    if (const std::optional<int> slot = SaveSlotInfo::GetNextAvailableManualSlot()) ExecuteSave(*slot);
}

// One button serves both modes: it overwrites the picked slot, after a question, when the panel is
// open for saving, and loads it at once when open for loading.
void SaveLoadPanel::OnLoadSelectedSave() {
    if (currentMode == SaveLoadMode::Save) {
        AskToConfirm(ConfirmDialogAction::Overwrite, "槽位 {0} 已有存档，确定覆盖吗？");
    } else if (currentSelectedSlot) {
        ExecuteLoad(*currentSelectedSlot);
    }
}

void SaveLoadPanel::OnDeleteSelectedSave() {
    AskToConfirm(ConfirmDialogAction::Delete, "确定删除存档 {0} 吗？\n此操作无法撤销！");
}

// Guards overwriting and deleting, both when the question is put and when it is answered. Loading
// does not ask it, so the run's auto-save can still be loaded.
bool SaveLoadPanel::CanChangeSelectedSlot() const {
    return currentSelectedSlot && *currentSelectedSlot != SaveSlotInfo::RunAutoSaveSlot();
}

void SaveLoadPanel::AskToConfirm(ConfirmDialogAction action, std::string_view questionFormat) {
    if (!CanChangeSelectedSlot()) return;
    confirmDialogAction = action;
    SetText(deleteConfirmText, Format(questionFormat, *currentSelectedSlot));
    SetActive(deleteConfirmPanel, true);
}

void SaveLoadPanel::OnConfirmDialogConfirmed() {
    // Kept before the reset, which sets the member back to None and would lose the answer.
    const ConfirmDialogAction action = confirmDialogAction;
    ResetConfirmDialogState();
    if (!CanChangeSelectedSlot()) return;
    if (action == ConfirmDialogAction::Overwrite) ExecuteSave(*currentSelectedSlot);
    if (action == ConfirmDialogAction::Delete) ExecuteDelete(*currentSelectedSlot);
}

void SaveLoadPanel::ResetConfirmDialogState() {
    confirmDialogAction = ConfirmDialogAction::None;
    SetActive(deleteConfirmPanel, false);
}

// The player pressed for it, so a failure is told here each time, in the words of its cause.
void SaveLoadPanel::ExecuteSave(int slot) {
    FileResult saved;
    if (GameFlowManager::Instance) {
        saved = GameFlowManager::Instance->SaveGame(slot);
        if (saved) Log::Info("<color=green>[SaveLoadPanel]</color> 通过 GameFlowManager 保存到槽位 {0}", slot);
    } else {
        Log::Warning(NoFlowWarning);
        saved = NewSaveSystem::Instance->SaveGame(slot, false);
    }
    ShowFreshList();
    // Set after the refresh, so the outcome of the save is the last thing written to the panel.
    ShowHint(saved ? Format("已保存到槽位 {0}", slot) : FailedSaveText(slot, saved.cause));
}

void SaveLoadPanel::ExecuteLoad(int slot) {
    // Closing comes first, so the onClose callback runs before the load begins. It also clears the
    // selection, but `slot` is a copy and keeps its number.
    Close();
    if (GameFlowManager::Instance) {
        GameFlowManager::Instance->LoadGame(slot);
        Log::Info("<color=cyan>[SaveLoadPanel]</color> 通过 GameFlowManager 从槽位 {0} 读取", slot);
    } else {
        Log::Warning(NoFlowWarning);
        NewSaveSystem::Instance->LoadGame(slot);
    }
}

void SaveLoadPanel::ExecuteDelete(int slot) {
    const FileResult deleted = NewSaveSystem::Instance->DeleteSave(slot, Files::Asker::Player);
    if (deleted) Log::Info("[SaveLoadPanel] 已删除槽位 {0}", slot);
    ShowFreshList();
    // Only a failure is told to the player; after a success the fresh list shows the result.
    if (!deleted) ShowHint(FailedDeleteText(slot, deleted.cause));
}

}  // namespace afterhours
