/*
 * Declares the menu that starts, loads and leaves the game and picks its mode and difficulty.
 * Handlers that need no widget are static, while the others work on references filled in through
 * Describe. Several of those references may be empty, and the matching action then falls back or
 * does nothing.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/run/ModeToggles.h"
#include "game/shell/UIManagerBase.h"

namespace afterhours {

class CreditsPanel;
class NicknameInputPanel;
class SaveLoadPanel;

// The second game's main menu. The mode and difficulty picked here are stored, and every new run starts with them.
class MainMenuUIManager final : public UIManagerBase, public Singleton<MainMenuUIManager> {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override { ClaimInstance(); }
    std::string GetSceneName() const override { return "MainMenuScene"; }

    // Needs a GameFlowManager, which OnStartGameClicked makes sure of before it shows the nickname
    // panel.
    static void StartGameWithNickname(std::string_view nickname);

private:
    void Initialize() override;

    void OnStartGameClicked();
    static void OnNicknameCancelled();
    void OnLoadGameClicked();
    void OnSaveLoadPanelClosed();
    void UpdateLoadGameButtonState();
    static void OnSettingsClicked();
    static void OnUpdateNoticeClicked();
    void OnBackToBaseGameClicked() const;
    static void OnExitGameClicked();
    void OpenCreditsPanel() const;
    void CloseCreditsPanel() const;

    void OpenModePanel();
    void CloseModePanel();
    void InitializeModePanelToggles();
    void InitializeDifficultyPanelToggles();
    void OnModeSelected(GameMode mode);
    void OnDifficultySelected(GameDifficulty difficulty);
    static void ApplySavedModeAndDifficultyToRuntime();
    void RefreshModeAndDifficultyUIFromPrefs();
    void SaveCurrentModeAndDifficulty();
    void UpdateChoiceSummary();

    Ref<Button> startGameButton;
    Ref<Button> loadGameButton;
    Ref<Button> openModePanelButton;
    Ref<Button> openCreditsPanelButton;
    Ref<Button> settingsButton;
    Ref<Button> exitGameButton;
    Ref<Button> updateNoticeButton;
    Ref<Button> backToBaseGameButton;
    Ref<Button> closeModePanelButton;
    Ref<Button> closeCreditsPanelButton;
    // Without it the load button stays disabled.
    Ref<SaveLoadPanel> saveLoadPanel;
    // Without it a new game uses the default nickname.
    Ref<NicknameInputPanel> nicknameInputPanel;
    Ref<CreditsPanel> creditsPanel;
    Ref<SceneObject> modePanelRoot;
    Ref<Label> choiceSummaryText;
    // ModeToggles keeps views of both texts and not copies, so they must outlive it, as these
    // literals do.
    ModeToggles toggles{"MainMenuUI", "理性奴隶模式：包含困难难度全部限制，部分学生会变为“理性奴隶”"};
    // Where OnBackToBaseGameClicked leads, unless Describe's field gives another name.
    std::string baseSceneName = "SampleScene";
};

}  // namespace afterhours
