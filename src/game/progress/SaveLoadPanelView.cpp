/*
 * Draws the save/load panel from its current mode and selected slot. ShowFreshList clears the
 * selection, rebuilds the rows and shows a hint; ShowSaveDetail swaps the hint for the details of
 * one slot, or for another hint if its save cannot be loaded. The rows remember their own colour,
 * so a new selection needs just UpdateAllButtonColors and not a rebuild. The same load button
 * serves both modes: it reads a save in Load mode and overwrites one in Save mode.
 */
#include "engine/ui/IfPresent.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/progress/NewSaveSystem.h"
#include "game/progress/SaveLoadPanel.h"
#include "game/progress/SaveSlotInfo.h"
#include "game/run/GameFlowManager.h"

// What SaveLoadPanel shows: the list of slots, and the details of the picked one.
namespace afterhours {
namespace {

// Inactive children are searched too, so a label that is switched off at the moment is still
// found. A null button gives a null label.
Label* LabelOf(const Button* button) {
    return button ? button->Owner().GetInChildren<Label>(Inactive::Include) : nullptr;
}

std::string SceneText(const GameSaveData& save) {
    switch (save.context) {
        case SaveContext::Graph: return Format("剧情对话 — 步骤 {0}", save.flowStepIndex);
        case SaveContext::SearchGame: return "搜索";
        case SaveContext::NightGame:
            // A night save without its night part still gets a scene name, just without the turn.
            return save.nightGameData ? Format("夜间 — 回合 {0}", save.nightGameData->currentTurn) : "夜间";
        case SaveContext::SnackShop: return "零食店";
        default: return "未知场景";
    }
}

std::string ExtraText(const GameSaveData& save) {
    // Counts the saved stacks, not the units in them: two stacks of five give 2.
    const std::string bag = Format("背包物品: {0} 种", save.inventory.items.size());
    const size_t students = save.nightGameData ? save.nightGameData->students.size() : 0;
    return students > 0 ? bag + Format("\n学生数: {0}", students) : bag;
}

}  // namespace

void SaveLoadPanel::ShowFreshList() {
    // Cleared before the rows are rebuilt, because UpdateAllButtonColors would otherwise tint the
    // row of the old selection.
    currentSelectedSlot.reset();
    ResetConfirmDialogState();
    UpdateSaveGameButtonState();
    RefreshSaveList();
    if (currentMode == SaveLoadMode::Save) return ShowHint("点一个空槽位就能保存\n点已有的存档可以查看或覆盖");
    // Depends on RefreshSaveList having run: the rows tell whether there is anything left to load.
    ShowHint(rows.empty() ? "一个存档也没有了" : "点左边的存档\n看看上回玩到哪儿了");
}

void SaveLoadPanel::UpdateSaveGameButtonState() {
    const std::optional<int> slot = SaveSlotInfo::GetNextAvailableManualSlot();
    SetActive(saveGameButton, currentMode == SaveLoadMode::Save);
    // The number is the slot's own, counted from 0. With saves in 0 and 1 and slot 2 free, the
    // button offers slot 2.
    SetText(saveGameButtonText, slot ? Format("保存到槽位 {0}", *slot) : "存档槽位已满");
    SetInteractable(saveGameButton, slot.has_value());
}

void SaveLoadPanel::ClearSaveItems() {
    // The exchange empties the member first, so rows holds no button that is being destroyed.
    for (const Row& row : std::exchange(rows, {})) Destroy(row.button);
}

void SaveLoadPanel::RefreshSaveList() {
    ClearSaveItems();
    // The old rows are gone by now, so a missing reference leaves an empty list. ListFor
    // dereferences the save system without a check of its own and relies on this one.
    if (!NewSaveSystem::Instance || !saveListContent || !saveItemButtonTemplate) {
        return Log::Warning("[SaveLoadPanel] 缺少引用，无法刷新列表");
    }
    for (const SaveSlotInfo& info : SaveSlotInfo::ListFor(currentMode)) CreateSaveItem(info);
    UpdateAllButtonColors();
    if (saveListScrollRect) saveListScrollRect->ScrollToTop();
}

void SaveLoadPanel::CreateSaveItem(const SaveSlotInfo& info) {
    Button* button = Instantiate(saveItemButtonTemplate, saveListContent);
    button->Owner().SetName(Format("Slot{0}", info.slotIndex));
    SetText(LabelOf(button), info.GetSaveDisplayText());
    // The slot number is copied into the handler, since info belongs to RefreshSaveList's loop and
    // is gone by the time of a click.
    WhenClicked(button, this, [this, slot = info.slotIndex] { OnSaveItemClicked(slot); });
    rows.push_back({info.slotIndex, button, RowColor(info)});
}

// The order of the tests decides. The slot of the current run comes first, even while it is empty;
// then auto-saves of other runs; then the rest. If the run uses slot 0 and slot 3 holds an
// auto-save, 0 gets the current colour and 3 the history colour. A file that cannot be loaded has
// no save data to look at, so it counts as a normal save.
Color SaveLoadPanel::RowColor(const SaveSlotInfo& info) const {
    if (info.slotIndex == SaveSlotInfo::RunAutoSaveSlot()) return currentAutoSlotColor;
    if (info.save && info.save->isAutoSave) return historyAutoSlotColor;
    return info.hasSave ? normalSaveSlotColor : emptySlotColor;
}

void SaveLoadPanel::UpdateAllButtonColors() {
    for (const Row& row : rows) {
        // With nothing selected the optional is empty and equals no slot number, so the rows keep
        // their own colours.
        const bool picked = row.slot == currentSelectedSlot;
        row.button->normalTint = picked ? selectedSlotColor : row.color;
        // The pointer is still on the row that it has just picked, and must not hide that.
        row.button->hoverTint = picked ? selectedSlotColor : saveItemButtonTemplate->hoverTint;
    }
}

void SaveLoadPanel::ShowHint(std::string hint) {
    SetActive(saveDetailPanel, false);
    SetActive(deleteSaveButton, false);
    SetActive(hintText, true);
    SetText(hintText, std::move(hint));
}

// Reads the slot anew instead of using what the row was built from. The slot must already be the
// selected one, because CanChangeSelectedSlot is not told which slot is meant.
void SaveLoadPanel::ShowSaveDetail(int slot) {
    if (const std::optional<GameSaveData> save = SaveSlotInfo::Of(slot).save) {
        SetActive(hintText, false);
        SetActive(saveDetailPanel, true);
        FillDetailLines(*save);
        UpdateSaveDetailImage(save->flowStepIndex);
        UpdateLoadButton();
        SetActive(autoSaveNote, !CanChangeSelectedSlot());
    } else {
        ShowHint("这个存档读不出来了\n删掉它就能腾出槽位");
    }
    // Has to come last: ShowHint hides the delete button, and a save that cannot be read must
    // still be deletable.
    ShowDeleteButton();
}

void SaveLoadPanel::FillDetailLines(const GameSaveData& save) {
    const std::string mode = GameModeSettings::GetDisplayName(save.GetResolvedGameMode());
    const std::string difficulty = GameModeSettings::GetDifficultyDisplayName(save.GetResolvedGameDifficulty());
    SetText(saveDetailTitle, save.ShownNickname());
    SetText(saveDetailTime, Format("{0}: {1}", save.isAutoSave ? "自动保存时间" : "手动保存时间", save.saveTime));
    SetText(saveDetailContext, "场景: " + SceneText(save));
    // Without a separate difficulty label, the mode line carries both names.
    SetText(saveDetailMode, "模式: " + (saveDetailDifficulty ? mode : save.ModeAndDifficultyName()));
    SetActive(saveDetailDifficulty, true);
    SetText(saveDetailDifficulty, "难度: " + difficulty);
    SetText(saveDetailExtra, ExtraText(save));
}

void SaveLoadPanel::UpdateSaveDetailImage(int stepIndex) {
    if (!saveDetailImage) return;
    const GameFlowManager* flow = GameFlowManager::Instance;
    saveDetailImage->picture = flow ? flow->GetSaveDetailSpriteForStep(stepIndex) : nullptr;
    saveDetailImage->keepAspect = true;
    // With no flow manager, or no picture for this step, the image is hidden instead of showing
    // the picture of the save picked before.
    SetActive(saveDetailImage, saveDetailImage->picture != nullptr);
}

void SaveLoadPanel::UpdateLoadButton() {
    const bool loading = currentMode == SaveLoadMode::Load;
    SetActive(loadSaveButton, true);
    SetText(LabelOf(loadSaveButton), loading ? "读取存档" : "覆盖存档");
    // Loading needs no further test, as ShowSaveDetail gets here just for a save that can be
    // loaded. Overwriting also needs a slot that may be changed.
    SetInteractable(loadSaveButton, loading || CanChangeSelectedSlot());
}

void SaveLoadPanel::ShowDeleteButton() {
    SetActive(deleteSaveButton, true);
    // For a slot that may not be changed the button stays visible but cannot be pressed.
    SetInteractable(deleteSaveButton, CanChangeSelectedSlot());
}

}  // namespace afterhours
