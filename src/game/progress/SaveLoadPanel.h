#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/progress/SaveLoadMode.h"

namespace afterhours {

class Button;
class Image;
class Label;
class ScrollView;
struct GameSaveData;
struct SaveSlotInfo;

// The slot screen of the second game: it lists the saves, shows the picked one, and loads, overwrites or deletes it.
// The slot that the run auto-saves into can only be looked at. Its object is inactive while it is closed, so it has no
// Instance before it is first opened; level data can bind the action OpenToSave.
class SaveLoadPanel final : public Component, public Singleton<SaveLoadPanel> {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    void Open(SaveLoadMode mode, Callback onClose = {});
    void Close();
    bool IsOpen() const { return Owner().IsActiveSelf(); }
    static bool HasAnySave();
    static int GetManualSaveCount();

private:
    enum class ConfirmDialogAction { None, Delete, Overwrite };

    struct Row {
        int slot;
        Ref<Button> button;
        Color color;  // While it is not the picked one.
    };

    void ShowFreshList();
    void UpdateSaveGameButtonState();
    void RefreshSaveList();
    void ClearSaveItems();
    void CreateSaveItem(const SaveSlotInfo& info);
    Color RowColor(const SaveSlotInfo& info) const;
    void UpdateAllButtonColors();

    void ShowHint(std::string hint);
    void ShowSaveDetail(int slot);
    void FillDetailLines(const GameSaveData& save);
    void UpdateSaveDetailImage(int stepIndex);
    void UpdateLoadButton();
    void ShowDeleteButton();

    void OnSaveItemClicked(int slot);
    void OnSaveGameClicked();
    void OnLoadSelectedSave();
    void OnDeleteSelectedSave();
    void OnConfirmDialogConfirmed();
    void OnConfirmDialogCancelled() { ResetConfirmDialogState(); }
    bool CanChangeSelectedSlot() const;
    void AskToConfirm(ConfirmDialogAction action, std::string_view questionFormat);
    void ResetConfirmDialogState();
    void ExecuteSave(int slot);
    void ExecuteLoad(int slot);
    void ExecuteDelete(int slot);

    Ref<Label> titleText;
    Ref<ScrollView> saveListScrollRect;
    Ref<SceneObject> saveListContent;
    TemplateOf<Button> saveItemButtonTemplate;
    Ref<Button> saveGameButton;
    Ref<Label> saveGameButtonText;
    Ref<Button> backButton;
    Ref<SceneObject> saveDetailPanel;
    Ref<Label> saveDetailTitle;
    Ref<Label> saveDetailTime;
    Ref<Label> saveDetailContext;
    Ref<Label> saveDetailMode;
    Ref<Label> saveDetailDifficulty;
    Ref<Label> saveDetailExtra;
    Ref<Image> saveDetailImage;
    Ref<Button> loadSaveButton;
    Ref<Button> deleteSaveButton;
    Ref<SceneObject> deleteConfirmPanel;
    Ref<Label> deleteConfirmText;
    Ref<Button> confirmDeleteButton;
    Ref<Button> cancelDeleteButton;
    Ref<Label> hintText;            // Stands in for the details while there are none.
    Ref<SceneObject> autoSaveNote;  // Says why the run's own auto-save cannot be changed.
    Color selectedSlotColor{0.4f, 0.9f, 0.5f, 1};
    Color currentAutoSlotColor{1, 0.9f, 0.7f, 1};
    Color historyAutoSlotColor{0.85f, 0.92f, 1, 1};
    Color emptySlotColor{0.7f, 0.7f, 0.7f, 0.5f};
    Color normalSaveSlotColor{1, 1, 1, 1};

    SaveLoadMode currentMode = SaveLoadMode::Save;
    std::optional<int> currentSelectedSlot;
    std::vector<Row> rows;
    Callback onCloseCallback;
    ConfirmDialogAction confirmDialogAction = ConfirmDialogAction::None;
};

}  // namespace afterhours
