#pragma once

#include <array>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/shell/CanvasMenuFlow.h"
#include "game/story/NovelServices.h"
#include "game/story/music/CanvasHider.h"

namespace afterhours {

class Canvas;
class ImageGalleryController;

// The visual novel's screen manager: of its ten canvases it shows exactly one. What a screen does is the business of
// that screen's component (novel/screens), which sits on the same object and so keeps running while it is hidden.
class UIManager final : public Component, public Singleton<UIManager>, public CanvasMenuFlow, public IVideoScreen {
public:
    enum class UIState {
        MainMenu,
        InGame,
        SaveMenu,
        Settings,
        BadmintonGame,
        History,
        Achievement,
        GameEnd,
        Credits,
        ImageGallery,
    };

    // Preferences that a match sets to 1; each reveals a quick-start button.
    static constexpr std::string_view BADMINTON_SEEN_KEY = "BadmintonSeen";
    static constexpr std::string_view HARD_BADMINTON_FULL_WIN_KEY = "BadmintonFullWin";

    // One of the screens' components; none if it or the manager is missing.
    template <class Screen>
    static Screen* Find() {
        return Instance ? Instance->Get<Screen>() : nullptr;
    }

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFirstFrame() override;

    void SetCanvasState(UIState newState);
    UIState GetCurrentState() const { return currentState; }
    UIState GetPreviousState() const { return previousState; }
    // There is one level of return only.
    void OpenSubScreen(UIState state);
    void RememberCurrentState() { previousState = currentState; }
    void ReturnToPreviousState() { SetCanvasState(previousState); }
    // The dialogue screen is up, or a sub-screen that will return to it.
    bool IsInStory() const;

    // Abandons the story and any match.
    void ShowMainMenu();
    void StopPlay();
    void ReturnToMainMenu() override { ShowMainMenu(); }
    bool IsAtMainMenu() const override { return currentState == UIState::MainMenu; }
    void ShowGameCanvas() { SetCanvasState(UIState::InGame); }
    void ShowBadmintonGameCanvas();
    void ShowCredits() { OpenSubScreen(UIState::Credits); }
    void ShowImageGallery();

    // For the match.
    Routine ShowThreeWinsEffect();
    void ResetGameEffects();
    void HandlePlatformSpecificObjects();
    void RefreshPlatformObjects() { HandlePlatformSpecificObjects(); }

    void OnVideoPlaybackStarted() override;
    void OnVideoPlaybackEnded() override;
    void ManualHideAllCanvasForVideo() { OnVideoPlaybackStarted(); }
    void ManualRestoreAllCanvasForVideo() { OnVideoPlaybackEnded(); }
    void SetHideAllCanvasDuringVideo(bool hide) { hideAllCanvasDuringVideo = hide; }
    void SetCanvasTransitionDuration(float duration);
    bool IsAllCanvasHidden() const { return videoHider.IsHidden(); }

    // After every switch, also to the state that was showing.
    Event<> onStateChanged;

private:
    static constexpr size_t StateCount = 10;

    std::array<Ref<Canvas>, StateCount> canvases;  // By state.
    Ref<ImageGalleryController> galleryController;
    bool hideAllCanvasDuringVideo = true;
    float canvasTransitionDuration = 2;

    UIState currentState = UIState::MainMenu;
    UIState previousState = UIState::MainMenu;
    CanvasHider videoHider;
};

}  // namespace afterhours
