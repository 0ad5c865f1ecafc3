#pragma once

#include "game/night/effects/StudentEffect.h"

namespace afterhours {

class AudioClip;
class BoredEffect;

// At a turn end its student may cheer up one bored room-mate.
class BoredomCureEffect : public StudentEffect {
public:
    void Describe(Fields& fields) override;
    std::string GetEffectDescription() const override;
    void OnTurnEnd() override;

    float cureChance = 0.3f;
    bool canCureSelf = false;
    Ref<AudioClip> cureSound;
    float cureSoundVolume = 1;

private:
    std::vector<BoredEffect*> Candidates() const;
};

}  // namespace afterhours
