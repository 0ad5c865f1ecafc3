#pragma once

#include "game/night/GameEvents.h"
#include "game/night/effects/StudentEffect.h"

namespace afterhours {

class AudioClip;

// Its student confuses the instructor, who then searches few spots, none, or more than he meant to.
class HallucinationEffect : public StudentEffect {
public:
    void Describe(Fields& fields) override;
    std::string GetEffectDescription() const override;

    float ChanceMany() const;

    float chanceOne = 0.6f;
    float chanceZero = 0.2f;
    int spotsFew = 1;
    int spotsNone = 0;
    int spotsMany = 3;
    Ref<AudioClip> hallucinationSound;
    float hallucinationSoundVolume = 1;

private:
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void OnSearchCount(InstructorSearchCountEvent& event);
    float ChanceFew() const;
    float ChanceNone() const;
    void ReportPerfectIllusion() const;
};

}  // namespace afterhours
