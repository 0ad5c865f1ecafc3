#pragma once

#include <vector>

#include "game/items/ItemBase.h"

namespace afterhours {

// A fruit that makes a different odd noise whenever it is picked up, tapped or eaten.
class MysticFruitItem final : public ItemBase {
public:
    void Describe(Fields& fields) override;
    using ItemBase::PlayUseSound;
    void PlayAcquireSound() override { PlayRandomSound(); }
    void PlayUseSound() override { PlayRandomSound(); }
    void PlayClickSound() override { PlayRandomSound(); }

private:
    void PlayRandomSound() const;

    std::vector<Ref<AudioClip>> randomSoundPool;
    bool useRandomPitch = true;
    float minPitch = 0.85f;
    float maxPitch = 1.15f;
    float soundVolume = 1;
};

}  // namespace afterhours
