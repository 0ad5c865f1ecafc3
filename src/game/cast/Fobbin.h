#pragma once

#include <span>

#include "engine/core/Curve.h"
#include "game/cast/CastMember.h"

namespace afterhours {

class CanvasGroup;

// 酪桐, who can turn invisible, though what he carries cannot. He fades in and out at the door, and tells stories.
class Fobbin final : public CastMember {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void OnDisabled() override;
    Talk BuildDoorDialogue(int knockCount) override;
    std::optional<RoomDialogueRoot> BuildRoomDialogue() override;

    using CastMember::GetEffectiveFieldAbility;
    using CastMember::HasGuaranteedReturn;
    int GetEffectiveFieldAbility(const FieldMissionLoadout& loadout) const override;
    bool HasGuaranteedReturn(const FieldMissionLoadout& loadout) const override;

private:
    class FadeOutDoorNode;

    Talk BuildFirstKnock() override;
    Talk BuildSecondKnock() override;
    Talk BuildFieldFailKnock() override;
    Talk BuildEnterChoice();
    Talk Emerges();
    // The talk waits until he is gone.
    Talk Vanishes();

    static bool IsDrellanInRoom() { return IsInRoom("岚舟"); }
    Talk AskForAStory();
    // The last story is told again and again.
    Talk NextStory(std::span<const char* const> stories, std::size_t& position);

    void ShowAndFadeIn();
    Routine FadeOutCurrentDisplayRoutine();
    Routine FadeTo(Ref<CanvasGroup> group, float alpha);

    float fadeDuration = 0.8f;
    Curve fadeCurve = Curve::EaseInOut();

    RoutineHandle fadeIn;
    std::size_t schoolIndex = 0;
    std::size_t yanXueIndex = 0;
};

}  // namespace afterhours
