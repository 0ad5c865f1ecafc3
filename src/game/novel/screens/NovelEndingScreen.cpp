/*
 * Plays an ending as a timed series of fades. ShowGameEndWithPrefab switches the canvas, fills in
 * words and picture, makes them transparent and starts Reveal, which fades them in by turns,
 * brings up the return button and then calls back. isGameEndActive is set at the start and cleared
 * only by Dismiss, so a second ending needs a Dismiss or StopGameEnd first.
 */
#include "game/novel/screens/NovelEndingScreen.h"

#include "engine/core/Format.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IfPresent.h"
#include "engine/ui/Image.h"
#include "game/story/GraphTransitionController.h"

namespace afterhours {
namespace {

// "Title：sentence" gets a line for each.
std::string WithHeading(std::string_view description) {
    // The full-width colon takes three bytes in UTF-8, so the rest starts at Colon.size() past it,
    // not one. Only the first one splits: "A：B：C" becomes the heading "A" over "B：C". A plain ":"
    // does not count.
    constexpr std::string_view Colon = "：";
    const size_t colon = description.find(Colon);
    if (colon == description.npos) return std::string(description);
    return Format("<size=46><b>{0}</b></size>\n{1}", description.substr(0, colon),
                  description.substr(colon + Colon.size()));
}

}  // namespace

void NovelEndingScreen::Describe(Fields& fields) {
    fields("gameEndBackgroundImage", gameEndBackgroundImage)("gameEndDisplayImage", gameEndDisplayImage);
    fields("gameEndDescriptionText", gameEndDescriptionText);
    fields("returnToMenuFromGameEndButton", returnToMenuFromGameEndButton);
    fields("gameEndCustomPrefabContainer", gameEndCustomPrefabContainer)("gameEndFadeInDuration",
                                                                         gameEndFadeInDuration);
    fields("gameEndDisplayDuration", gameEndDisplayDuration)("buttonFadeInDuration", buttonFadeInDuration);
}

void NovelEndingScreen::OnCreated() {
    WhenClicked(returnToMenuFromGameEndButton, this, &NovelEndingScreen::OnReturnToMenuFromGameEnd);
}

void NovelEndingScreen::ShowGameEnd(Picture* picture, std::optional<std::string> description, Callback onComplete) {
    ShowGameEndWithPrefab(picture, std::move(description), nullptr, std::move(onComplete));
}

void NovelEndingScreen::ShowGameEndWithPrefab(Picture* picture, std::optional<std::string> description,
                                              SceneObject* prefab, Callback onComplete) {
    // Tests and sets the flag in one step. A call refused here changes nothing on screen, and its
    // onComplete is not called.
    if (std::exchange(isGameEndActive, true)) return;
    Screens().SetCanvasState(UIState::GameEnd);
    SetText(gameEndDescriptionText, WithHeading(description.value_or("游戏结束")));
    SetActive(gameEndDisplayImage, picture != nullptr);
    if (gameEndDisplayImage) {
        // Assigned even when null, so a picture from an earlier ending does not linger; Reveal
        // checks it to skip the picture's fade.
        gameEndDisplayImage->picture = picture;
        gameEndDisplayImage->color = Color::White.WithAlpha(0);
    }
    if (gameEndCustomPrefabContainer) currentGameEndPrefab = Instantiate(prefab, gameEndCustomPrefabContainer);
    // Made transparent before Reveal starts, or the words would show at full strength until their
    // turn. Of the authored object only the labels are faded.
    for (Label* label : AuthoredLabels()) label->color.a = 0;
    SetGameEndAlpha(0);
    StartRoutine(Reveal(std::move(onComplete)));
}

// Includes inactive labels, so that one switched on during the reveal has been faded like the
// others.
std::vector<Ref<Label>> NovelEndingScreen::AuthoredLabels() const {
    if (!currentGameEndPrefab) return {};
    const auto labels = currentGameEndPrefab->GetAllInChildren<Label>(Inactive::Include);
    return {labels.begin(), labels.end()};
}

Routine NovelEndingScreen::Reveal(Callback onComplete) {
    using Fades = GraphTransitionController;
    co_await Fades::FadeUI(gameEndBackgroundImage, gameEndDescriptionText, 0, 1, gameEndFadeInDuration);
    if (gameEndDisplayImage && gameEndDisplayImage->picture)
        co_await Fades::FadeImage(gameEndDisplayImage, 0, 1, gameEndFadeInDuration / 2);
    co_await Fades::FadeTextLabels(AuthoredLabels(), 0, 1, gameEndFadeInDuration / 2);
    co_await RealSeconds(gameEndDisplayDuration);
    if (returnToMenuFromGameEndButton) {
        // Fading a group on the button's owner takes its graphics and text together; the group is
        // added if the object has none.
        const Ref<CanvasGroup> group = &returnToMenuFromGameEndButton->Owner().GetOrAdd<CanvasGroup>();
        SetActive(group, true);
        co_await Fades::FadeCanvasGroup(group, 0, 1, buttonFadeInDuration);
    }
    Notify(onComplete);
}

void NovelEndingScreen::Dismiss() {
    // Stopped first, so Reveal cannot go on to fade labels of the object destroyed below. A reveal
    // cut short this way does not call its onComplete.
    StopAllRoutines();
    isGameEndActive = false;
    DestroyNow(currentGameEndPrefab);
    // It may have been tapped halfway through its fade.
    if (returnToMenuFromGameEndButton) returnToMenuFromGameEndButton->Owner().GetOrAdd<CanvasGroup>().alpha = 1;
}

void NovelEndingScreen::StopGameEnd() {
    Dismiss();
    SetActive(returnToMenuFromGameEndButton, false);
    // Goes to the menu only from the ending's own state, so a call made elsewhere does not pull
    // the player off another screen.
    if (IsShowing(UIState::GameEnd)) Screens().ShowMainMenu();
}

// Covers only the backdrop and the words, the pair that Reveal fades first. The picture and the
// authored labels have their alpha set separately.
void NovelEndingScreen::SetGameEndAlpha(float alpha) {
    if (gameEndBackgroundImage) gameEndBackgroundImage->color.a = alpha;
    if (gameEndDescriptionText) gameEndDescriptionText->color.a = alpha;
}

}  // namespace afterhours
