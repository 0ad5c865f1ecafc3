#pragma once

#include <string>

#include "engine/core/Math.h"
#include "game/novel/screens/NovelScreen.h"

namespace afterhours {

class AudioClip;
class Button;
enum class GameResult;
enum class GameType;

// The visual novel's title screen. Some of its buttons have to be earned: the two quick matches and the gallery.
class NovelMainMenu final : public NovelScreen {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    // Whenever the menu is shown.
    void Refresh();
    void UpdateGalleryButtonVisibility();
    void UnlockGalleryForTesting();

    void OnStartGameClicked();
    // A loaded game has been started by its load.
    static void OnGameStarted(bool isContinue);
    void OnQuickStartBadmintonClicked();
    void OnQuickStartHardBadMintonClicked();
    void ResetQuickStartBadmintonState();

private:
    void OnGoToDLCSceneClicked() const;
    // Goes back to the menu if it fails.
    bool StartMatch(GameType type, Vec2 offset);
    void OnQuickStartBadmintonEnded(GameResult result);
    void PlayMenuMusic() const;

    Ref<Button> startGameButton;
    Ref<Button> loadGameButton;
    Ref<Button> exitGameButton;
    Ref<Button> galleryButton;
    Ref<Button> quickStartBadmintonButton;
    Ref<Button> quickStartHardBadMintonButton;
    Vec2 quickStartBadmintonSpawnOffset;
    Ref<Button> goToDLCSceneButton;
    std::string dlcSceneName = "DLCScene";
    Ref<AudioClip> menuMusic;

    bool isQuickStartBadmintonRunning = false;
};

}  // namespace afterhours
