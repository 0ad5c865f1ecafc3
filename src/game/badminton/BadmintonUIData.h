#pragma once

#include "engine/scene/Component.h"

namespace afterhours {

class Button;
class Label;

// The widgets of the badminton HUD. Any may be left out.
struct BadmintonUIData {
    void Describe(Fields& fields);

    Ref<Button> leftButton;
    Ref<Button> rightButton;
    Ref<Button> jumpButton;
    Ref<Button> hitButton;
    Ref<SceneObject> mobileControls;
    Ref<Label> gameStatusText;
    Ref<SceneObject> playerScoreContainer;
    Ref<SceneObject> aiScoreContainer;
    Template scorePrefab;
    Ref<SceneObject> playerRoundWinContainer;
    Ref<SceneObject> aiRoundWinContainer;
    Template roundWinPrefab;
};

}  // namespace afterhours
