/*
 * Plays a clip picked at random from a configured pool, at a random pitch if so set, for each of
 * the fruit's sounds.
 */
#include "game/items/MysticFruitItem.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "game/settings/AudioManager.h"

namespace afterhours {

void MysticFruitItem::Describe(Fields& fields) {
    ItemBase::Describe(fields);
    fields("randomSoundPool", randomSoundPool)("useRandomPitch", useRandomPitch);
    fields("minPitch", minPitch)("maxPitch", maxPitch)("soundVolume", soundVolume);
}

void MysticFruitItem::PlayRandomSound() const {
    std::vector<AudioClip*> clips(randomSoundPool.begin(), randomSoundPool.end());
    // Unset entries go before the pick: of three entries with one unset, it chooses between two.
    // If none is left, the fruit stays silent.
    std::erase(clips, nullptr);
    if (clips.empty()) return;
    AudioClip* clip = Random::Pick(clips);
    if (useRandomPitch) {
        AudioManager::PlaySFXRandomPitch(clip, soundVolume, minPitch, maxPitch);
    } else {
        AudioManager::PlaySFX(clip, soundVolume);
    }
}

}  // namespace afterhours
