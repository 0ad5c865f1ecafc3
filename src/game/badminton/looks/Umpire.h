#pragma once

#include "engine/scene/Component.h"

namespace afterhours {

class AudioClip;
class BadmintonGame;
class GroundDetector;

// Shows the call that fits the moment: whose serve it is, or whose point. It decides nothing.
class Umpire final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnLateUpdate() override;

private:
    SceneObject* CurrentCall() const;

    Ref<BadmintonGame> match;
    Ref<GroundDetector> playerFloor;
    Ref<GroundDetector> aiFloor;
    Ref<SceneObject> playerServes;
    Ref<SceneObject> aiServes;
    Ref<SceneObject> playerScores;
    Ref<SceneObject> aiScores;
    Ref<AudioClip> playerScoresSound;
    Ref<AudioClip> aiScoresSound;
};

}  // namespace afterhours
