#pragma once

#include "engine/scene/Component.h"

namespace afterhours {

class AudioClip;
class AudioSource;

// A sound effect that loops for as long as something goes on.
class LoopingSound {
public:
    void SetPlaying(bool playing, SceneObject& host);

    Ref<AudioClip> clip;
    float volume = 1;

private:
    Ref<AudioSource> source;
};

}  // namespace afterhours
