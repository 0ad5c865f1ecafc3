/*
 * Connects the main menu's buttons to starting, loading, settings, credits and leaving, and runs
 * its panel for mode and difficulty. GameModeSettings holds the choice in force and the prefs hold
 * the stored one. A pick goes from the toggles to GameModeSettings and from there to the prefs,
 * and a refresh goes the other way. Starting a game reads the prefs once more before the flow
 * manager takes over.
 */
#include "game/run/MainMenuUIManager.h"

#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/IfPresent.h"
#include "game/progress/NewSaveSystem.h"
#include "game/progress/SaveLoadPanel.h"
#include "game/run/CreditsPanel.h"
#include "game/run/GameFlowManager.h"
#include "game/run/NicknameInputPanel.h"
#include "game/shell/GlobalSceneManager.h"
#include "game/shell/SceneSnapshotTransition.h"

namespace afterhours {

void MainMenuUIManager::Describe(Fields& fields) {
    UIManagerBase::Describe(fields);
    fields("startGameButton", startGameButton)("loadGameButton", loadGameButton)("settingsButton", settingsButton);
    fields("openModePanelButton", openModePanelButton)("closeModePanelButton", closeModePanelButton);
    fields("openCreditsPanelButton", openCreditsPanelButton)("closeCreditsPanelButton", closeCreditsPanelButton);
    fields("exitGameButton", exitGameButton)("updateNoticeButton", updateNoticeButton);
    fields("backToBaseGameButton", backToBaseGameButton)("baseSceneName", baseSceneName);
    fields("saveLoadPanel", saveLoadPanel)("nicknameInputPanel", nicknameInputPanel)("creditsPanel", creditsPanel);
    fields("modePanelRoot", modePanelRoot)("choiceSummaryText", choiceSummaryText);
    toggles.Describe(fields);
}

void MainMenuUIManager::Initialize() {
    BindButton(startGameButton, [this] { OnStartGameClicked(); });
    BindButton(loadGameButton, [this] { OnLoadGameClicked(); });
    BindButton(openModePanelButton, [this] { OpenModePanel(); });
    BindButton(closeModePanelButton, [this] { CloseModePanel(); });
    BindButton(openCreditsPanelButton, [this] { OpenCreditsPanel(); });
    BindButton(closeCreditsPanelButton, [this] { CloseCreditsPanel(); });
    BindButton(updateNoticeButton, OnUpdateNoticeClicked);
    BindButton(settingsButton, OnSettingsClicked);
    BindButton(exitGameButton, OnExitGameClicked);
    BindButton(backToBaseGameButton, [this] { OnBackToBaseGameClicked(); });
    InitializeModePanelToggles();
    InitializeDifficultyPanelToggles();

    // Runs after the toggles are wired. The choice is shown without notifying, so it does not come
    // back as a pick and get stored again.
    RefreshModeAndDifficultyUIFromPrefs();
    CloseModePanel();
    UpdateLoadGameButtonState();
}

void MainMenuUIManager::OnStartGameClicked() {
    // Checked before the nickname is asked for, because StartGameWithNickname uses the instance
    // without a check of its own.
    if (!GameFlowManager::Instance) return Log::Error("[MainMenuUIManager] GameFlowManager 不存在！无法开始游戏");
    if (!nicknameInputPanel) {
        Log::Warning("[MainMenuUIManager] 昵称输入面板未赋值，使用默认昵称直接开始");
        // With no input panel assigned, the game starts at once under the default nickname.
        return StartGameWithNickname(GameFlowManager::DefaultNickname);
    }
    nicknameInputPanel->Show(GameFlowManager::DefaultNickname, StartGameWithNickname, OnNicknameCancelled);
}

void MainMenuUIManager::OnNicknameCancelled() {
    Log::Info("[MainMenuUIManager] 用户取消输入昵称");
}

void MainMenuUIManager::StartGameWithNickname(std::string_view nickname) {
    // The stored choice wins over the one in force, which another picker may have changed without
    // storing it. This has to precede the start, so that the run begins under the right mode.
    ApplySavedModeAndDifficultyToRuntime();
    if (NewSaveSystem* saves = NewSaveSystem::Instance) saves->ResetAllBoolVariables();
    GameFlowManager::Instance->StartGameWithNickname(nickname);
}

void MainMenuUIManager::OnLoadGameClicked() {
    if (saveLoadPanel) saveLoadPanel->Open(SaveLoadMode::Load, WhileAlive([this] { OnSaveLoadPanelClosed(); }));
}

// The saves and the choice in force may both have changed while the panel was open, so the button
// and the toggles are brought up to date.
void MainMenuUIManager::OnSaveLoadPanelClosed() {
    UpdateLoadGameButtonState();
    RefreshModeAndDifficultyUIFromPrefs();
}

void MainMenuUIManager::UpdateLoadGameButtonState() {
    if (!loadGameButton) return;
    // The button needs the panel as well as a save: without a panel to open, it stays grey even if
    // saves exist.
    const bool hasSave = saveLoadPanel && SaveLoadPanel::HasAnySave();
    loadGameButton->interactable = hasSave;
    loadGameButton->normalTint = hasSave ? Color::White : Color::Gray;
}

void MainMenuUIManager::OnSettingsClicked() {
    if (GlobalSceneManager* scenes = GlobalSceneManager::Instance) scenes->ToggleSettings();
}

void MainMenuUIManager::OnUpdateNoticeClicked() {
    GlobalSceneManager* scenes = GlobalSceneManager::Instance;
    if (!scenes) return Log::Warning("[MainMenuUIManager] GlobalSceneManager 不存在，无法打开更新公告。");
    scenes->LoadUpdateNotice();
}

void MainMenuUIManager::OnBackToBaseGameClicked() const {
    // The flow manager gets to prepare while this scene is still there, before the transition is
    // asked for.
    if (GameFlowManager* flow = GameFlowManager::Instance) flow->PrepareForExternalSceneLeave();
    if (SceneSnapshotTransition* wipe = SceneSnapshotTransition::Instance) wipe->TransitionToScene(baseSceneName);
}

void MainMenuUIManager::OnExitGameClicked() {
    Device::RequestQuit();
}

void MainMenuUIManager::OpenCreditsPanel() const {
    if (!creditsPanel) return Log::Warning("[MainMenuUI] 制作人员名单面板 CanvasGroup 未赋值");
    creditsPanel->Open();
}

void MainMenuUIManager::CloseCreditsPanel() const {
    if (creditsPanel) creditsPanel->Close();
}

void MainMenuUIManager::OpenModePanel() {
    // Reads the prefs before the panel appears, so it opens on the stored choice and not on one
    // left over from elsewhere.
    RefreshModeAndDifficultyUIFromPrefs();
    SetActive(modePanelRoot, true);
}

void MainMenuUIManager::CloseModePanel() {
    SetActive(modePanelRoot, false);
}

void MainMenuUIManager::InitializeModePanelToggles() {
    // An incomplete row is left without handlers. The difficulty row is checked separately and can
    // still work.
    if (!toggles.modes.IsComplete()) return Log::Warning("[MainMenuUI] 内容模式 Toggle 未赋值，面板不可用");
    toggles.modes.JoinGroup();
    toggles.modes.WhenPicked(this, [this](int value) { OnModeSelected(GameMode{value}); });
}

void MainMenuUIManager::InitializeDifficultyPanelToggles() {
    if (!toggles.difficulties.IsComplete()) return Log::Warning("[MainMenuUI] 难度模式 Toggle 未赋值，面板不可用");
    toggles.difficulties.JoinGroup();
    toggles.difficulties.WhenPicked(this, [this](int value) { OnDifficultySelected(GameDifficulty{value}); });
}

void MainMenuUIManager::OnModeSelected(GameMode mode) {
    // Must come before the save, which takes its values from GameModeSettings and not from the
    // argument.
    toggles.SelectMode(mode);
    SaveCurrentModeAndDifficulty();
}

void MainMenuUIManager::OnDifficultySelected(GameDifficulty difficulty) {
    toggles.SelectDifficulty(difficulty);
    SaveCurrentModeAndDifficulty();
}

void MainMenuUIManager::ApplySavedModeAndDifficultyToRuntime() {
    GameFlowManager::ApplyModeAndDifficultyFromPrefs();
}

void MainMenuUIManager::RefreshModeAndDifficultyUIFromPrefs() {
    // First, because the toggles and the summary both read GameModeSettings and would otherwise
    // show the choice from before.
    ApplySavedModeAndDifficultyToRuntime();
    toggles.ShowCurrentChoice();
    UpdateChoiceSummary();
}

void MainMenuUIManager::SaveCurrentModeAndDifficulty() {
    // Both values are written together, so picking a mode also stores the difficulty now in force,
    // and the reverse.
    GameFlowManager::SaveModeAndDifficultyToPrefs(GameModeSettings::Current(), GameModeSettings::CurrentDifficulty());
    UpdateChoiceSummary();
}

void MainMenuUIManager::UpdateChoiceSummary() {
    using namespace GameModeSettings;
    SetText(choiceSummaryText, GetCombinedDisplayName(Current(), CurrentDifficulty()));
}

}  // namespace afterhours
