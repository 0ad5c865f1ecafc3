#pragma once

#include <optional>
#include <string>

#include "game/novel/screens/NovelScreen.h"

namespace afterhours {

class Button;

// Reveals an ending bit by bit: backdrop and words, the picture, an authored object, and last the way back.
class NovelEndingScreen final : public NovelScreen {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    // Both are ignored while an ending is up. The callback comes once the return button shows.
    void ShowGameEnd(Picture* picture, std::optional<std::string> description, Callback onComplete = {});
    void ShowGameEndWithPrefab(Picture* picture, std::optional<std::string> description, SceneObject* prefab,
                               Callback onComplete = {});
    bool IsGameEndActive() const { return isGameEndActive; }
    // Stops the reveal. The return button stays, so a later ending can be left at once.
    void Dismiss();
    // Also hides the return button.
    void StopGameEnd();
    void SetGameEndAlpha(float alpha);

private:
    void OnReturnToMenuFromGameEnd() { Screens().ShowMainMenu(); }
    std::vector<Ref<Label>> AuthoredLabels() const;
    Routine Reveal(Callback onComplete);

    Ref<Image> gameEndBackgroundImage;
    Ref<Image> gameEndDisplayImage;
    Ref<Label> gameEndDescriptionText;
    Ref<Button> returnToMenuFromGameEndButton;
    Ref<SceneObject> gameEndCustomPrefabContainer;
    float gameEndFadeInDuration = 2;
    float gameEndDisplayDuration = 1;
    float buttonFadeInDuration = 0.5f;

    bool isGameEndActive = false;
    Ref<SceneObject> currentGameEndPrefab;
};

}  // namespace afterhours
