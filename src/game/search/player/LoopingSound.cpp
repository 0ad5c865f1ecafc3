/*
 * Acts only when the wanted state differs from the source's own, so it can be called each frame
 * without restarting the sound.
 */
#include "game/search/player/LoopingSound.h"

#include "engine/audio/AudioSource.h"

namespace afterhours {

void LoopingSound::SetPlaying(bool playing, SceneObject& host) {
    if (!clip || playing == (source && source->IsPlaying())) return;
    // The test above lets a stop through only when a source exists and is playing.
    if (!playing) return source->Stop();
    if (!source) source = &host.Add<AudioSource>();
    source->clip = clip;
    source->volume = volume;
    source->loop = true;
    source->group = AudioGroup::SFX;
    source->Play();
}

}  // namespace afterhours
