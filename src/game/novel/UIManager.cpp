/*
 * Switches the visual novel between its screens: the canvas of the new state is activated and the
 * others are deactivated. SetCanvasState is the one place that changes the current state, and the
 * methods that show a screen or go back end up there. A sub-screen first stores the state it was
 * opened from, which is what the way back uses. Going to the main menu stops play before it
 * switches. Hiding for a video runs beside this in videoHider and leaves the state as it is.
 */
#include "game/novel/UIManager.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "game/badminton/MiniGameManager.h"
#include "game/novel/StoryManager.h"
#include "game/novel/screens/ImageGalleryController.h"
#include "game/novel/screens/NovelEndingScreen.h"
#include "game/novel/screens/NovelMainMenu.h"
#include "game/novel/screens/NovelMatchEffects.h"

namespace afterhours {

void UIManager::Describe(Fields& fields) {
    // Listed in the order of UIState, because canvases is indexed by state: index 2 is SaveMenu
    // and gets saveMenuCanvas. A new state needs its name at the same position and a larger
    // StateCount.
    constexpr std::array<std::string_view, StateCount> Names{
        "mainMenuCanvas", "gameCanvas",        "saveMenuCanvas", "settingsCanvas", "badmintonGameCanvas",
        "historyCanvas",  "achievementCanvas", "gameEndCanvas",  "creditsCanvas",  "imageGalleryCanvas"};
    for (size_t state = 0; state < StateCount; ++state) fields(Names[state], canvases[state]);
    fields("galleryController", galleryController)("hideAllCanvasDuringVideo", hideAllCanvasDuringVideo);
    fields("canvasTransitionDuration", canvasTransitionDuration);
    fields.Action("ReturnToPreviousState", [this] { ReturnToPreviousState(); });
    fields.Action("ShowMainMenu", [this] { ShowMainMenu(); });
    fields.Action("ShowCredits", [this] { ShowCredits(); });
}

void UIManager::OnCreated() {
    ClaimInstance();
}

void UIManager::OnFirstFrame() {
    ShowMainMenu();
}

void UIManager::SetCanvasState(UIState newState) {
    currentState = newState;
    // Happens on each switch, even one to the gallery itself, so the gallery has to be opened
    // after the switch.
    if (galleryController) galleryController->CloseGallery();
    for (size_t state = 0; state < StateCount; ++state)
        SetActive(canvases[state], static_cast<UIState>(state) == newState);
    // Raised last, so that listeners already find the new state and its canvas in place.
    onStateChanged.Raise();
}

void UIManager::OpenSubScreen(UIState state) {
    // Two fingers can open a screen twice, and its back button would then lead to itself.
    if (currentState != state) RememberCurrentState();
    SetCanvasState(state);
}

bool UIManager::IsInStory() const {
    using enum UIState;
    // These four count as whatever they were opened from. Settings opened over InGame gives true,
    // over MainMenu false. Credits and ImageGallery are not among them and give false.
    const bool isSubScreen =
        currentState == SaveMenu || currentState == Settings || currentState == History || currentState == Achievement;
    return (isSubScreen ? previousState : currentState) == InGame;
}

void UIManager::ShowMainMenu() {
    StopPlay();
    SetCanvasState(UIState::MainMenu);
    if (auto* menu = Get<NovelMainMenu>()) menu->Refresh();
}

void UIManager::StopPlay() {
    // Whatever does not exist is skipped, so this can also run on the first frame, before any
    // story or match.
    if (StoryManager::Instance) StoryManager::Instance->StopStory();
    if (MiniGameManager::Instance) MiniGameManager::Instance->StopCurrentGame();
    if (auto* menu = Get<NovelMainMenu>()) menu->ResetQuickStartBadmintonState();
    if (auto* ending = Get<NovelEndingScreen>()) ending->Dismiss();
    ResetGameEffects();
}

void UIManager::ShowBadmintonGameCanvas() {
    Log::Info("[UIManager] 显示羽毛球游戏画布");
    SetCanvasState(UIState::BadmintonGame);
}

void UIManager::ShowImageGallery() {
    OpenSubScreen(UIState::ImageGallery);
    // Must follow OpenSubScreen, whose switch closes the gallery.
    if (galleryController) galleryController->OpenGallery();
}

Routine UIManager::ShowThreeWinsEffect() {
    // Without the effects component the routine ends at once, so a match that awaits it simply
    // goes on.
    if (auto* effects = Get<NovelMatchEffects>()) co_await effects->ShowThreeWinsEffect();
}

void UIManager::ResetGameEffects() {
    if (auto* effects = Get<NovelMatchEffects>()) effects->ResetGameEffects();
}

void UIManager::HandlePlatformSpecificObjects() {
    if (const auto* effects = Get<NovelMatchEffects>()) effects->HandlePlatformSpecificObjects();
}

void UIManager::OnVideoPlaybackStarted() {
    if (hideAllCanvasDuringVideo) videoHider.Hide(*this, canvasTransitionDuration);
}

void UIManager::OnVideoPlaybackEnded() {
    // Does not ask hideAllCanvasDuringVideo, so canvases hidden before that setting was turned off
    // still come back.
    videoHider.Restore(*this, canvasTransitionDuration);
}

void UIManager::SetCanvasTransitionDuration(float duration) {
    constexpr float LongestTransition = 5;
    // Keeps the duration within 0 to 5: 8 becomes 5 and -1 becomes 0.
    canvasTransitionDuration = Clamp(duration, 0.f, LongestTransition);
}

}  // namespace afterhours
