#pragma once

#include "game/cast/CastMember.h"

namespace afterhours {

// 楚侯, to whom everything is a matter of brotherhood. At his first knock he springs up from below.
class Ombrel final : public CastMember {
public:
    void Describe(Fields& fields) override;
    std::optional<RoomDialogueRoot> BuildRoomDialogue() override;

private:
    Talk BuildFirstKnock() override;
    Talk BuildSecondKnock() override;
    Talk BuildFieldFailKnock() override;
    Talk BuildCaughtKnock() override;
    Talk BrotherBreakThen();
    Talk BrotherUpsetThen();

    Talk AboutScavenging();
    Talk AboutBrotherhood();

    void PlayBounceIn(SceneObject* display);
    Routine BounceInRoutine(Ref<Transform> picture);

    int brotherFavorThreshold = 50;
    float bounceOffsetY = 400;
    float bounceDuration = 0.6f;
    float bounceElasticity = 0.4f;

    RoutineHandle bounce;
};

}  // namespace afterhours
