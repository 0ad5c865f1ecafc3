#pragma once

#include <string_view>

#include "engine/core/Object.h"

namespace afterhours {

class AudioClip;
class Fields;
class MusicManager;

enum class MusicControlType {
    AddToPlaylist,
    PlaySingle,
    PlaySpecificTrack,
    NextTrack,
    PreviousTrack,
    PauseMusic,
    ResumeMusic,
    StopMusic,
    SetVolume,
    ToggleShuffle,
};

// What an audio node of either graph form asks of the music player: a one-shot, or with `controlMusic` an action.
struct AudioCommand {
    // Lists its fields among its owner's.
    void Describe(Fields& fields);
    void ControlMusic(MusicManager& music) const;

    Ref<AudioClip> audioClip;
    float volume = 1;
    float delayBeforePlay = 0;
    bool controlMusic = false;
    MusicControlType musicControlType = MusicControlType::AddToPlaylist;
    int trackIndex = 0;
    bool enableShuffle = false;
};

}  // namespace afterhours
