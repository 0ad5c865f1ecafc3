#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace afterhours {

class CanvasGroup;
class Image;
class Label;
class Picture;

// The title card before a story graph. It calls back while it is opaque, so that graphs are swapped unseen.
class GraphTransitionController final : public Component, public Singleton<GraphTransitionController> {
public:
    // Fades for anyone's screens, on scaled time; whatever is none is left out.
    static Routine FadeUI(Ref<Image> image, Ref<Label> text, float startAlpha, float targetAlpha, float duration);
    static Routine FadeImage(Ref<Image> image, float startAlpha, float targetAlpha, float duration);
    static Routine FadeCanvasGroup(Ref<CanvasGroup> group, float startAlpha, float targetAlpha, float duration);
    static Routine FadeTextLabels(std::vector<Ref<Label>> labels, float startAlpha, float targetAlpha, float duration);

    void Describe(Fields& fields) override;
    void OnCreated() override;

    // Refused, without either callback, while a card runs.
    void PlayGraphTransition(std::string description, Callback onTransitionMidpoint,
                             Callback onTransitionComplete = {});
    void StopTransition();
    // None puts back the card's own picture, so that one graph's picture does not stay for the next.
    void SetCardPicture(Picture* picture);
    bool IsTransitioning() const { return isTransitioning; }
    float GetTotalTransitionDuration() const { return fadeInDuration + displayDuration + fadeOutDuration; }

private:
    Routine ShowCard(Callback onMidpoint, Callback onComplete);
    Routine FadeCoroutine(float startAlpha, float targetAlpha, float duration);
    void Hide();

    Ref<SceneObject> transitionPanel;
    Ref<Image> backgroundImage;
    Ref<Label> transitionText;
    Ref<Picture> ownPicture;
    float fadeInDuration = 1;
    float displayDuration = 2;
    float fadeOutDuration = 1;
    bool isTransitioning = false;
};

}  // namespace afterhours
