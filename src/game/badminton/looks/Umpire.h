#pragma once

#include "engine/scene/Component.h"

namespace afterhours {

class AudioClip;
class BadmintonGame;
class GroundDetector;

// Shows the call that fits the moment: whose serve it is, whose point, or who has just taken a round. It decides
// nothing.
class Umpire final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnLateUpdate() override;

private:
    SceneObject* CurrentCall() const;
    // Notices a round won since the last frame, whose call then holds for a while over the next serve.
    void FollowRounds();

    Ref<BadmintonGame> match;
    Ref<GroundDetector> playerFloor;
    Ref<GroundDetector> aiFloor;
    Ref<SceneObject> playerServes;
    Ref<SceneObject> aiServes;
    Ref<SceneObject> playerScores;
    Ref<SceneObject> aiScores;
    Ref<SceneObject> playerTakesRound;
    Ref<SceneObject> aiTakesRound;
    float roundCallDuration = 2.5f;
    Ref<AudioClip> playerScoresSound;
    Ref<AudioClip> aiScoresSound;

    int playerRoundsSeen = 0;
    int aiRoundsSeen = 0;
    Ref<SceneObject> roundCall;
    float roundCallEnd = 0;
};

}  // namespace afterhours
