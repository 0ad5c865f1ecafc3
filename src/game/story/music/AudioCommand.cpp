/*
 * Turns one command's settings into calls on MusicManager. ControlMusic picks the action by
 * musicControlType; the two cases that need a clip build a track with TrackOf and do nothing if
 * there is none. It reads neither delayBeforePlay nor controlMusic.
 */
#include "game/story/music/AudioCommand.h"

#include "engine/audio/AudioClip.h"
#include "game/story/MusicManager.h"

namespace afterhours {
namespace {

// The command must have an audioClip, which both callers check.
MusicTrack TrackOf(const AudioCommand& command) {
    return {.name = command.audioClip->Name(), .audioClip = command.audioClip, .volume = command.volume};
}

void PlayAlone(MusicManager& music, MusicTrack track) {
    // Cleared first, so that the new track is the only one in the list when playback starts.
    music.ClearTracks();
    music.AddTrack(std::move(track));
    music.PlayMusic();
}

}  // namespace

void AudioCommand::Describe(Fields& fields) {
    fields("audioClip", audioClip)("volume", volume)("delayBeforePlay", delayBeforePlay)("controlMusic", controlMusic);
    fields("musicControlType", musicControlType)("trackIndex", trackIndex)("enableShuffle", enableShuffle);
}

void AudioCommand::ControlMusic(MusicManager& music) const {
    using enum MusicControlType;
    switch (musicControlType) {
        case AddToPlaylist:
            if (audioClip) music.AddTrack(TrackOf(*this));
            return;
        case PlaySingle:
            if (audioClip) PlayAlone(music, TrackOf(*this));
            return;
        case PlaySpecificTrack: return music.PlayTrack(trackIndex);
        case NextTrack: return music.NextTrack();
        case PreviousTrack: return music.PreviousTrack();
        case PauseMusic: return music.PauseMusic();
        case ResumeMusic: return music.ResumeMusic();
        case StopMusic: return music.StopMusic();
        // Here volume sets the master volume; in TrackOf it belongs to the one track.
        case SetVolume: return music.SetMasterVolume(volume);
        case ToggleShuffle: return music.SetShuffleMode(enableShuffle);
    }
}

}  // namespace afterhours
