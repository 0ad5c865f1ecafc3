#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace afterhours {

class CanvasGroup;

// The loading cover: it shows one random tip, and fades in and out when the scene manager asks.
class LoadingSceneController : public Component, public Singleton<LoadingSceneController> {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override { ShowRandomTip(); }

    Routine FadeIn() { return Fade(0, 1, fadeInDuration); }
    Routine FadeOut() { return Fade(1, 0, fadeOutDuration); }
    void ShowRandomTip();

private:
    Routine Fade(float from, float to, float duration);

    std::vector<Template> tipPrefabs;
    Ref<SceneObject> container;
    Ref<CanvasGroup> canvasGroup;
    float fadeInDuration = 0.4f;
    float fadeOutDuration = 0.4f;

    Ref<SceneObject> current;
};

}  // namespace afterhours
