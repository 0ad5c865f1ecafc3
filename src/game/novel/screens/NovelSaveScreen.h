#pragma once

#include <optional>
#include <string>

#include "engine/platform/Files.h"
#include "game/novel/SaveData.h"
#include "game/novel/screens/NovelScreen.h"
#include "game/progress/SaveSlotEntry.h"

namespace afterhours {

class Button;
class Image;
class Label;

// Lists the used slots, to load or delete one. Opened during play it also saves, always into the next free slot.
// Slot 0 is the auto-save: it can be loaded but not deleted. A save or a delete that fails is told in place of the
// details, each time.
class NovelSaveScreen final : public NovelScreen {
public:
    // "今天 09:05", a weekday within a week, else the date. A text that is no time stays as it is.
    static std::string FormatSaveTime(const std::string& saveTime);
    static std::string GetSaveDisplayText(int slot, const std::optional<SaveData>& data);
    // -1 if there is none.
    static int GetNextAvailableSaveSlot();
    static bool HasAvailableSaveSlot() { return GetNextAvailableSaveSlot() > 0; }
    // Into the next free slot, as the player asked: a failure gives its cause, to be told where they pressed.
    static FileResult ManualSave();
    static void AutoSave();
    static void LoadGameFromSave(int slot);
    static int GetManualSaveCount();

    void Describe(Fields& fields) override;
    void OnCreated() override;

    void ShowSaveMenu();
    void RefreshSaveList();
    void ShowSaveDetail(int slot);
    bool CanManualSave() const { return IsShowing(UIState::InGame) && HasAvailableSaveSlot(); }

private:
    static constexpr int NoSlot = -1;

    void HideSaveDetail();
    void CreateSaveItem(int slot);
    void UpdateSaveGameButtonState();
    void OnSaveGameClicked();
    void TellFailure(std::string text);
    void OnLoadSelectedSave() const { LoadGameFromSave(currentSelectedSlot); }
    void ShowDeleteConfirmation();
    void AskToDelete(int slot);
    void OnConfirmDelete();
    void OnCancelDelete() { SetActive(deleteConfirmPanel, false); }

    Ref<SceneObject> saveListContent;
    TemplateOf<SaveSlotEntry> saveItemButtonPrefab;
    Ref<Button> saveGameButton;
    Ref<Label> saveGameButtonText;
    Ref<SceneObject> saveDetailPanel;
    Ref<Image> saveDetailImage;
    Ref<Label> saveDetailTitle;
    Ref<Label> saveDetailTime;
    Ref<Button> loadSaveButton;
    Ref<Button> deleteSaveButton;
    Ref<SceneObject> deleteConfirmPanel;
    Ref<Label> deleteConfirmText;
    Ref<Button> confirmDeleteButton;
    Ref<Button> cancelDeleteButton;
    Ref<Label> hintText;  // Stands in for the details while there are none.
    std::string advice;   // What it says while nothing has gone wrong.

    int currentSelectedSlot = NoSlot;
};

}  // namespace afterhours
