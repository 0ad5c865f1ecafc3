/*
 * Shows the save slots and carries out saving, loading and deleting through SaveSystem. The static
 * helpers that use SaveSystem check that it exists, so they can be called at any time. On screen,
 * picking a row sets currentSelectedSlot, which the load and delete buttons act on, and any change
 * of screen state clears it. Saving and deleting both rebuild the list first and report a failure
 * afterwards, because the rebuild resets the hint text.
 */
#include "game/novel/screens/NovelSaveScreen.h"

#include "engine/platform/Calendar.h"
#include "engine/ui/Button.h"
#include "engine/ui/IfPresent.h"
#include "engine/ui/Image.h"
#include "game/novel/SaveSystem.h"
#include "game/novel/screens/NovelButtonSounds.h"
#include "game/progress/FileTroubleTexts.h"

namespace afterhours {
namespace {

// Slots run from 0 to 9. With 0 kept for the auto-save, that leaves nine for manual saves.
constexpr int SlotCount = 10;
constexpr int AutoSlot = SaveSystem::AutoSaveSlot;

bool HasSave(int slot) {
    // True only if the SaveSystem exists, so code behind this check may use the instance directly.
    return SaveSystem::Instance && SaveSystem::Instance->HasSave(slot);
}

// What a row of the list shows of a used slot. The novel has no modes, so the row tells the two kinds of save apart.
SaveSlotDisplayData DisplayDataOf(int slot, const std::optional<SaveData>& data) {
    // A used slot whose data cannot be read still gets a row, with a text for lost data and an
    // unknown time, so the player can see it and delete it.
    return {.slotIndex = slot,
            .hasSave = true,
            .saveTime = NovelSaveScreen::FormatSaveTime(data ? data->saveTime : ""),
            .contextName = data ? data->GetGraphName() : "数据丢失",
            .modeName = slot == AutoSlot ? "自动存档" : "手动存档",
            .flowStepIndex = data ? data->currentGraphIndex : 0,
            .nightTurn = -1};
}

}  // namespace

std::string NovelSaveScreen::FormatSaveTime(const std::string& saveTime) {
    constexpr std::int64_t SecondsInAWeek = 7 * 24 * 60 * 60;
    // Starts with Sunday, so the index from Calendar::Weekday has to be 0 for Sunday.
    constexpr const char* Weekdays[] = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
    if (saveTime.empty()) return "未知时间";
    const std::optional<DateTime> time = Calendar::Parse(saveTime);
    if (!time) return saveTime;
    const DateTime now = Calendar::Now();
    const int days = Calendar::DaysBetween(*time, now);
    if (days == 0) return Format("今天 {0:HH:mm}", *time);
    if (days == 1) return Format("昨天 {0:HH:mm}", *time);
    // Compares seconds, not days. A save from 6 days and 23 hours ago shows its weekday, one from
    // 7 days and 1 hour ago its date; exactly 7 days still gives the weekday.
    if (Calendar::ToUnixSeconds(now) - Calendar::ToUnixSeconds(*time) > SecondsInAWeek)
        return Format("{0:MM/dd HH:mm}", *time);
    return Format("{0} {1:HH:mm}", Weekdays[Calendar::Weekday(*time)], *time);
}

std::string NovelSaveScreen::GetSaveDisplayText(int slot, const std::optional<SaveData>& data) {
    const std::string label = slot == AutoSlot ? "自动存档" : Format("存档 {0}", slot);
    if (!data) return label + " - 数据丢失";
    return Format("{0} - {1} {2}", label, data->GetGraphName(), FormatSaveTime(data->saveTime));
}

int NovelSaveScreen::GetNextAvailableSaveSlot() {
    const int slot = SaveSystem::Instance ? SaveSystem::Instance->GetNextAvailableManualSlot() : NoSlot;
    // A slot of 10 or more would never appear in the list, so it counts as none. NoSlot is -1 and
    // passes through unchanged.
    return slot < SlotCount ? slot : NoSlot;
}

FileResult NovelSaveScreen::ManualSave() {
    // Also covers a missing SaveSystem, since there is then no next slot; the line below relies on
    // that.
    if (!HasAvailableSaveSlot()) return {"every slot is taken"};
    return SaveSystem::Instance->SaveGame(GetNextAvailableSaveSlot(), Files::Asker::Player);
}

void NovelSaveScreen::AutoSave() {
    // The result is dropped on purpose: the player did not ask for this save, so this screen
    // reports no failure.
    if (SaveSystem::Instance) (void)SaveSystem::Instance->SaveGame(AutoSlot);
}

void NovelSaveScreen::LoadGameFromSave(int slot) {
    if (HasSave(slot)) SaveSystem::Instance->LoadGame(slot);
}

int NovelSaveScreen::GetManualSaveCount() {
    return SaveSystem::Instance ? SaveSystem::Instance->GetUsedManualSaveSlotCount() : 0;
}

void NovelSaveScreen::Describe(Fields& fields) {
    fields("saveListContent", saveListContent)("saveItemButtonPrefab", saveItemButtonPrefab);
    fields("saveGameButton", saveGameButton)("saveGameButtonText", saveGameButtonText);
    fields("saveDetailPanel", saveDetailPanel)("saveDetailImage", saveDetailImage);
    fields("saveDetailTitle", saveDetailTitle)("saveDetailTime", saveDetailTime);
    fields("loadSaveButton", loadSaveButton)("deleteSaveButton", deleteSaveButton);
    fields("deleteConfirmPanel", deleteConfirmPanel)("deleteConfirmText", deleteConfirmText);
    fields("confirmDeleteButton", confirmDeleteButton)("cancelDeleteButton", cancelDeleteButton)("hintText", hintText);
    fields.Action("ShowSaveMenu", [this] { ShowSaveMenu(); });
}

void NovelSaveScreen::OnCreated() {
    // Keeps the authored text before a failure message can overwrite it; RefreshSaveList puts it
    // back.
    if (hintText) advice = hintText->text;
    WhenClicked(saveGameButton, this, &NovelSaveScreen::OnSaveGameClicked);
    WhenClicked(loadSaveButton, this, &NovelSaveScreen::OnLoadSelectedSave);
    WhenClicked(deleteSaveButton, this, &NovelSaveScreen::ShowDeleteConfirmation);
    WhenClicked(confirmDeleteButton, this, &NovelSaveScreen::OnConfirmDelete);
    WhenClicked(cancelDeleteButton, this, &NovelSaveScreen::OnCancelDelete);
    // Drops the selection and closes the delete question on any state change, so neither is still
    // open when the player comes back.
    Screens().onStateChanged.Subscribe(this, &NovelSaveScreen::HideSaveDetail);
}

void NovelSaveScreen::ShowSaveMenu() {
    Screens().OpenSubScreen(UIState::SaveMenu);
    RefreshSaveList();
}

void NovelSaveScreen::RefreshSaveList() {
    UpdateSaveGameButtonState();
    // Wipes any failure message, so a caller with one to show must do so after this. It comes
    // before the check below and works without a list.
    SetText(hintText, advice);
    if (!saveListContent || !saveItemButtonPrefab) return;
    // The rows are rebuilt from nothing; without this each refresh would add a second set.
    saveListContent->DestroyChildren();
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (HasSave(slot)) CreateSaveItem(slot);
    }
}

// Call it only for a slot that has a save, as it uses the SaveSystem without checking.
void NovelSaveScreen::CreateSaveItem(int slot) {
    SaveSlotEntry* entry = Instantiate(saveItemButtonPrefab, saveListContent);
    entry->Owner().SetName(Format("Slot{0}", slot));
    // A row only picks its slot, for a save always goes into the next free one: so every row is one to load.
    entry->Initialize(
        DisplayDataOf(slot, SaveSystem::Instance->GetSaveData(slot)), SaveLoadMode::Load,
        [this](int picked) { ShowSaveDetail(picked); }, [this](int picked) { AskToDelete(picked); });
    // The rows are new on each refresh, so their buttons need their sounds added each time.
    for (Button* button : entry->Owner().GetAllInChildren<Button>()) NovelButtonSounds::AddSoundToButton(button);
}

void NovelSaveScreen::UpdateSaveGameButtonState() {
    // Two separate rules: the button is seen only if the menu was opened during play, and can be
    // pressed only while a slot is free.
    SetActive(saveGameButton, WasOpenedInPlay());
    SetInteractable(saveGameButton, HasAvailableSaveSlot());
    SetText(saveGameButtonText,
            HasAvailableSaveSlot() ? Format("保存到槽位 {0}", GetNextAvailableSaveSlot()) : "存档槽位已满");
}

// The player pressed for it, so a failure is told here each time, where the advice stands while nothing is picked.
void NovelSaveScreen::OnSaveGameClicked() {
    if (!HasAvailableSaveSlot()) return;
    // Read before saving, because the save fills this slot and the next free one is then another.
    // The failure text needs the one that was tried.
    const int slot = GetNextAvailableSaveSlot();
    const FileResult saved = ManualSave();
    RefreshSaveList();
    if (!saved) TellFailure(FailedSaveText(slot, saved.cause));
}

void NovelSaveScreen::TellFailure(std::string text) {
    // The hint stands where the details would be, so they are closed first. This also clears the
    // selection.
    HideSaveDetail();
    SetText(hintText, std::move(text));
}

// Needs a SaveSystem, which holds for calls from a row, since rows are made only for slots it
// reports as used.
void NovelSaveScreen::ShowSaveDetail(int slot) {
    currentSelectedSlot = slot;
    SetActive(saveDetailPanel, true);
    const std::optional<SaveData> data = SaveSystem::Instance->GetSaveData(slot);
    const bool isAuto = slot == AutoSlot;
    const std::string prefix = isAuto ? " 自动存档 - " : Format(" 手动存档 {0} - ", slot);
    // Without data the title falls back to the text for a lost save, the time stays empty and the
    // picture gets no sprite.
    SetText(saveDetailTitle, data ? prefix + data->GetGraphName() : GetSaveDisplayText(slot, data));
    SetText(saveDetailTime, data ? Format("{0}: {1}", isAuto ? "自动保存时间" : "手动保存时间", data->saveTime) : "");
    ShowOrGreyOut(saveDetailImage, data ? data->GetGraphSprite() : nullptr);
    if (!deleteSaveButton) return;
    // Set on each pick, as the same button serves all slots: picking the auto-save greys it out,
    // and picking a manual save next brings it back.
    deleteSaveButton->interactable = !isAuto;
    deleteSaveButton->normalTint = isAuto ? Color::Gray : Color::White;
}

void NovelSaveScreen::HideSaveDetail() {
    currentSelectedSlot = NoSlot;
    SetActive(saveDetailPanel, false);
    SetActive(deleteConfirmPanel, false);
}

void NovelSaveScreen::ShowDeleteConfirmation() {
    // One test for two cases: -1 when nothing is picked and 0 for the auto-save.
    if (currentSelectedSlot <= AutoSlot) return;
    SetActive(deleteConfirmPanel, true);
    SetText(deleteConfirmText, Format("是否确认删除存档 {0}？\n此操作无法撤销！", currentSelectedSlot));
}

void NovelSaveScreen::AskToDelete(int slot) {
    // Has to come first, because the question reads the slot selected here. For the auto-save the
    // details open but no question follows.
    ShowSaveDetail(slot);
    ShowDeleteConfirmation();
}

void NovelSaveScreen::OnConfirmDelete() {
    // Copied because HideSaveDetail resets the selection to -1, and the failure text below still
    // needs the slot.
    const int slot = currentSelectedSlot;
    if (slot <= AutoSlot) return;
    const FileResult deleted = SaveSystem::Instance->DeleteSave(slot, Files::Asker::Player);
    HideSaveDetail();
    RefreshSaveList();
    // Told after the refresh, which would otherwise put the usual advice back over it.
    if (!deleted) TellFailure(FailedDeleteText(slot, deleted.cause));
}

}  // namespace afterhours
