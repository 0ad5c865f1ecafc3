/*
 * Drives the title menu. Refresh works out which buttons can be used or seen from the saves, the
 * stored preferences and the achievements, and sees to the music. A new game clears the story's
 * bool variables and then starts whichever story manager exists. Both quick matches go through
 * StartMatch, which swaps the canvas and comes back to the menu if the match fails to start;
 * OnQuickStartBadmintonEnded comes back when it is over.
 */
#include "game/novel/screens/NovelMainMenu.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/IfPresent.h"
#include "game/badminton/MiniGameManager.h"
#include "game/novel/SaveSystem.h"
#include "game/novel/StoryManager.h"
#include "game/novel/achievements/AchievementManager.h"
#include "game/shell/SceneSnapshotTransition.h"
#include "game/story/MusicManager.h"
#include "game/story/NewStoryManager.h"
#include "game/story/music/AudioCommand.h"

namespace afterhours {

void NovelMainMenu::Describe(Fields& fields) {
    fields("startGameButton", startGameButton)("loadGameButton", loadGameButton)("exitGameButton", exitGameButton);
    fields("galleryButton", galleryButton)("quickStartBadmintonButton", quickStartBadmintonButton);
    fields("quickStartHardBadMintonButton", quickStartHardBadMintonButton);
    fields("quickStartBadmintonSpawnOffset", quickStartBadmintonSpawnOffset);
    fields("goToDLCSceneButton", goToDLCSceneButton)("dlcSceneName", dlcSceneName)("menuMusic", menuMusic);
    fields.Action("UnlockGalleryForTesting", [this] { UnlockGalleryForTesting(); });
}

void NovelMainMenu::OnCreated() {
    WhenClicked(startGameButton, this, &NovelMainMenu::OnStartGameClicked);
    WhenClicked(exitGameButton, this, Device::RequestQuit);
    WhenClicked(galleryButton, this, [this] { Screens().ShowImageGallery(); });
    WhenClicked(quickStartBadmintonButton, this, &NovelMainMenu::OnQuickStartBadmintonClicked);
    WhenClicked(quickStartHardBadMintonButton, this, &NovelMainMenu::OnQuickStartHardBadMintonClicked);
    WhenClicked(goToDLCSceneButton, this, &NovelMainMenu::OnGoToDLCSceneClicked);
}

void NovelMainMenu::Refresh() {
    // Without a SaveSystem the button keeps the state it had.
    if (const SaveSystem* saves = SaveSystem::Instance; saves && loadGameButton) {
        // Either kind of save is enough: an auto-save alone, or one manual save.
        loadGameButton->interactable = saves->HasAutoSave() || saves->GetUsedManualSaveSlotCount() > 0;
        loadGameButton->normalTint = loadGameButton->interactable ? Color::White : Color::Gray;
    }
    UpdateGalleryButtonVisibility();
    // Only a stored 1 shows these buttons; any other value hides them.
    SetActive(quickStartBadmintonButton, Preferences::GetInt(UIManager::BADMINTON_SEEN_KEY) == 1);
    SetActive(quickStartHardBadMintonButton, Preferences::GetInt(UIManager::HARD_BADMINTON_FULL_WIN_KEY) == 1);
    PlayMenuMusic();
}

// A chapter replaces the playlist, or leaves silence.
void NovelMainMenu::PlayMenuMusic() const {
    MusicManager* music = MusicManager::Instance;
    if (!music || !menuMusic) return;
    const MusicTrack* track = music->GetCurrentTrack();
    // Refresh runs on each return to the menu, so a clip that is already the current track is left
    // to play on instead of starting over.
    if (track && track->audioClip == menuMusic) return;
    AudioCommand{.audioClip = menuMusic, .musicControlType = MusicControlType::PlaySingle}.ControlMusic(*music);
}

void NovelMainMenu::UpdateGalleryButtonVisibility() {
    const AchievementManager* achievements = AchievementManager::Instance;
    // Without the manager nothing can be proved earned, so the button is hidden.
    if (!achievements) return SetActive(galleryButton, false);
    const int total = static_cast<int>(achievements->GetAllAchievements().size());
    const int unlocked = achievements->GetUnlockedAchievementCount();
    // The first test keeps an empty list from counting as complete. 12 of 12 shows the button, 11
    // of 12 hides it, and so does 0 of 0, though there the counts are equal.
    const bool isEarned = total > 0 && unlocked == total;
    SetActive(galleryButton, isEarned);
    Log::Info("<color=yellow>[UIManager]</color> 成就检查: 已解锁 {0}/{1}, 画廊按钮显示: {2}", unlocked, total,
              isEarned);
}

// Lasts only until the next UpdateGalleryButtonVisibility, which Refresh calls, as nothing is
// stored.
void NovelMainMenu::UnlockGalleryForTesting() {
    SetActive(galleryButton, true);
    Log::Info("<color=green>[UIManager]</color> 已强制显示画廊按钮（测试用）");
}

void NovelMainMenu::OnStartGameClicked() {
    // Has to come before the start, so that values set in an earlier playthrough do not carry over
    // into the new one.
    if (SaveSystem::Instance) SaveSystem::Instance->ResetAllBoolVariables();
    OnGameStarted(false);
}

void NovelMainMenu::OnGameStarted(bool isContinue) {
    // Nothing is started for a continued game, nor when there is no SaveSystem.
    if (!SaveSystem::Instance || isContinue) return;
    // If both managers exist, only this one starts; the other is a fallback.
    if (NewStoryManager::Instance) {
        NewStoryManager::Instance->StartStorySequence();
        Log::Info("<color=cyan>[UIManager]</color> 使用 NewStoryManager 开始故事");
    } else if (StoryManager::Instance) {
        StoryManager::Instance->StartStorySequence();
        Log::Info("<color=cyan>[UIManager]</color> 使用 StoryManager 开始故事");
    } else {
        Log::Error("<color=red>[UIManager]</color> 找不到 NewStoryManager 或 StoryManager 实例");
    }
}

void NovelMainMenu::OnGoToDLCSceneClicked() const {
    if (SceneSnapshotTransition::Instance) SceneSnapshotTransition::Instance->TransitionToScene(dlcSceneName);
}

void NovelMainMenu::OnQuickStartBadmintonClicked() {
    // The checks come before any change, so a refused start leaves the flag and the button as they
    // were.
    if (isQuickStartBadmintonRunning) return Log::Warning("[UIManager] 羽毛球快捷游戏已经在启动或运行中。");
    MiniGameManager* host = MiniGameManager::Instance;
    if (!host) return Log::Error("[UIManager] 找不到 MiniGameManager，无法启动羽毛球游戏。");
    if (!host->IsGameAvailable(GameType::Badminton))
        return Log::Error("[UIManager] MiniGameManager 中没有配置羽毛球游戏。");
    // The flag and the button change together before the match starts, which keeps a second press
    // from starting another. ResetQuickStartBadmintonState undoes both.
    isQuickStartBadmintonRunning = true;
    SetInteractable(quickStartBadmintonButton, false);
    if (StartMatch(GameType::Badminton, quickStartBadmintonSpawnOffset))
        return Log::Info("[UIManager] 已从主菜单快速启动羽毛球游戏。");
    // StartMatch has already gone back to the menu by now, so only the log is left to do.
    Log::Error("[UIManager] 从主菜单启动羽毛球游戏失败。");
}

void NovelMainMenu::OnQuickStartHardBadMintonClicked() {
    // Uses neither the running flag nor the spawn offset of the other match, and does nothing
    // without a manager.
    if (MiniGameManager::Instance) StartMatch(GameType::HardBadMinton, {});
}

// Needs a MiniGameManager instance; both callers check for it first.
bool NovelMainMenu::StartMatch(GameType type, Vec2 offset) {
    // The canvas is up before the game is activated, and a failed activation is undone by showing
    // the menu again.
    Screens().ShowBadmintonGameCanvas();
    // The callback captures this menu and runs later, so WhileAlive ties it to the menu's
    // lifetime.
    const auto onEnded = WhileAlive([this](GameResult result) { OnQuickStartBadmintonEnded(result); });
    const bool started = MiniGameManager::Instance->ActivateGame(type, offset, onEnded);
    if (!started) Screens().ShowMainMenu();
    return started;
}

// Both kinds of quick match end here. The result is only logged and does not affect where the
// player goes.
void NovelMainMenu::OnQuickStartBadmintonEnded(GameResult result) {
    Log::Info("[UIManager] 主菜单羽毛球游戏结束，结果：{0}", result);
    Screens().ShowMainMenu();
}

void NovelMainMenu::ResetQuickStartBadmintonState() {
    isQuickStartBadmintonRunning = false;
    SetInteractable(quickStartBadmintonButton, true);
}

}  // namespace afterhours
