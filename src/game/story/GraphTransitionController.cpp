/*
 * Runs a title card from clear to opaque and back, and offers its fades to other screens.
 * PlayGraphTransition raises isTransitioning, fills the card and starts ShowCard, which calls back
 * at full opacity and again once the card is hidden. The flag stays up until Hide, so one card
 * runs at a time. The static fades touch no state of the controller.
 */
#include "game/story/GraphTransitionController.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IfPresent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/shell/Covers.h"

namespace afterhours {
namespace {

// The references are moved into the step function because the fade outlives this call. Only alpha
// changes: from 1 to 0, t = 0.25 gives 0.75. The check runs at every step, so a graphic that goes
// away midway is skipped.
Routine FadeGraphics(std::vector<Ref<Graphic>> graphics, float from, float to, float duration) {
    return Animate(duration, [graphics = std::move(graphics), from, to](float t) {
        for (Graphic* graphic : graphics) {
            if (graphic) graphic->color.a = std::lerp(from, to, t);
        }
    });
}

}  // namespace

Routine GraphTransitionController::FadeUI(Ref<Image> image, Ref<Label> text, float startAlpha, float targetAlpha,
                                          float duration) {
    return FadeGraphics({image, text}, startAlpha, targetAlpha, duration);
}

Routine GraphTransitionController::FadeImage(Ref<Image> image, float startAlpha, float targetAlpha, float duration) {
    // Without an image the fade takes no time, so the caller is not kept waiting; FadeUI takes its
    // full duration even when both of its graphics are missing.
    return FadeGraphics({image}, startAlpha, targetAlpha, image ? duration : 0);
}

Routine GraphTransitionController::FadeCanvasGroup(Ref<CanvasGroup> group, float startAlpha, float targetAlpha,
                                                   float duration) {
    // The qualifier is needed: inside the class the bare name finds this method and hides the free
    // function.
    return afterhours::FadeCanvasGroup(group, startAlpha, targetAlpha, duration, Clock::Scaled);
}

Routine GraphTransitionController::FadeTextLabels(std::vector<Ref<Label>> labels, float startAlpha, float targetAlpha,
                                                  float duration) {
    return FadeGraphics({labels.begin(), labels.end()}, startAlpha, targetAlpha, labels.empty() ? 0 : duration);
}

void GraphTransitionController::Describe(Fields& fields) {
    fields("transitionPanel", transitionPanel)("backgroundImage", backgroundImage)("transitionText", transitionText);
    fields("fadeInDuration", fadeInDuration)("displayDuration", displayDuration)("fadeOutDuration", fadeOutDuration);
}

void GraphTransitionController::OnCreated() {
    if (!ClaimInstance()) return;
    if (backgroundImage) ownPicture = backgroundImage->picture;
    Hide();
}

void GraphTransitionController::PlayGraphTransition(std::string description, Callback onTransitionMidpoint,
                                                    Callback onTransitionComplete) {
    if (isTransitioning) return Log::Warning("转场正在进行中，跳过新的转场请求");
    // Set before the routine starts, so a second request in the same frame is refused too.
    isTransitioning = true;
    SetActive(transitionPanel, true);
    SetText(transitionText, std::move(description));
    StartRoutine(ShowCard(std::move(onTransitionMidpoint), std::move(onTransitionComplete)));
}

void GraphTransitionController::SetCardPicture(Picture* picture) {
    if (backgroundImage) backgroundImage->picture = picture ? Ref(picture) : ownPicture;
}

void GraphTransitionController::StopTransition() {
    // ShowCard is cut off where it stands: callbacks not yet made do not come, and Hide has to
    // clear the flag in its place.
    StopAllRoutines();
    Hide();
}

Routine GraphTransitionController::ShowCard(Callback onMidpoint, Callback onComplete) {
    co_await FadeCoroutine(0, 1, fadeInDuration);
    co_await EndOfFrame();
    // A fault in the new graph must not leave the card up for good.
    Guarded("a title card's midpoint", [&] { Notify(onMidpoint); });
    // Gives the new graph a frame before the display time counts. With the default durations a
    // card takes 1 + 2 + 1 = 4 seconds, plus the two frame waits.
    co_await NextFrame();
    co_await Seconds(displayDuration);
    co_await FadeCoroutine(1, 0, fadeOutDuration);
    // Comes before the callback, so that onComplete can ask for another card without being
    // refused.
    Hide();
    Notify(onComplete);
}

Routine GraphTransitionController::FadeCoroutine(float startAlpha, float targetAlpha, float duration) {
    return FadeUI(backgroundImage, transitionText, startAlpha, targetAlpha, duration);
}

void GraphTransitionController::Hide() {
    SetActive(transitionPanel, false);
    isTransitioning = false;
}

}  // namespace afterhours
