/*
 * Holds the state that music, sound and video playback share. OnCreated has to run before the
 * sounds are used, as it makes the audio sources that some methods use unchecked. The playlist
 * keeps the tracks and the current index, while the loop flags and the playing state are kept
 * beside it. Video meets music in currentMusicDuckMultiplier, one factor of the music source's
 * volume, so lowering the music that way leaves masterVolume unchanged.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"
#include "game/settings/ManagedPlaylist.h"
#include "game/story/music/CanvasHider.h"
#include "game/story/music/TrackList.h"

namespace afterhours {

class AudioSource;
class VideoClip;
class VideoPlayer;

// The player that stories drive, one to a scene: a playlist, one-shot sounds, and a video that hides the screen's
// canvases and lowers the music. The player's volume settings govern all three.
class MusicManager final : public Component, public Singleton<MusicManager> {
public:
    // After the settings and the AudioManager, before everything else.
    static constexpr int ExecutionOrder = -800;

    using PlayMode = MusicPlayMode;

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    // Sends the music, the sounds and the video through the groups that the volume settings govern.
    void RebindSharedMixer();
    bool UsingSharedMixer() const { return useSharedAudioMixer; }

    void PlayMusic();
    void PauseMusic();
    void ResumeMusic();
    void StopMusic();
    void NextTrack() { StepTrack(1); }
    void PreviousTrack() { StepTrack(-1); }
    void PlayTrack(int trackIndex);
    // Answers from the manager's own flag, not from the audio source.
    bool IsPlaying() const { return isPlaying; }
    bool IsPaused() const { return isPaused; }

    void AddTrack(MusicTrack track);
    void RemoveTrack(int index);
    void ClearTracks();
    // Refers to the playlist's own tracks, so do not hold on to it across AddTrack, RemoveTrack or
    // ClearTracks.
    const std::vector<MusicTrack>& GetAllTracks() const { return playlist.Tracks(); }
    // Null when there is no current track.
    const MusicTrack* GetCurrentTrack() const { return playlist.Current(); }
    std::string GetCurrentTrackName() const;
    int CurrentTrackIndex() const { return playlist.CurrentIndex(); }
    int TrackCount() const { return playlist.Count(); }

    void SetShuffleMode(bool enabled) { playlist.SetShuffled(enabled); }
    // Stores the flag and nothing else, so the track that is playing is not disturbed.
    void SetLoopPlaylist(bool enabled) { loopPlaylist = enabled; }
    void SetLoopSingleTrack(bool enabled);
    void SetPlayMode(PlayMode mode);
    bool ShuffleMode() const { return playlist.IsShuffled(); }
    bool LoopPlaylist() const { return loopPlaylist; }
    bool LoopSingleTrack() const { return loopSingleTrack; }
    // No field of this class holds a mode: shuffling is kept by the playlist and looping by two
    // flags.
    PlayMode CurrentPlayMode() const;

    // The master volume is the music's: it does not touch the sounds.
    void SetMasterVolume(float volume);
    // Another name for the same value: after SetMusicVolume(0.4), GetMasterVolume gives 0.4 as
    // well.
    void SetMusicVolume(float volume) { SetMasterVolume(volume); }
    float GetMasterVolume() const { return masterVolume; }
    float GetMusicVolume() const { return masterVolume; }
    void SetSFXVolume(float volume);
    void SetSFXVolumeMultiplier(float multiplier);
    // The setting before the multiplier; GetFinalSFXVolume gives what the source is set to.
    float GetSFXVolume() const { return sfxVolume; }
    float GetSFXVolumeMultiplier() const { return sfxVolumeMultiplier; }
    float GetFinalSFXVolume() const;

    // Dereferences the source without a check, so it may be called only once OnCreated has run.
    AudioSource& GetSFXAudioSource() const { return *sfxAudioSource; }
    void PlayOneShot(const AudioClip* clip, float volume = 1);
    void StopAllSFX();
    bool IsSFXPlaying() const;

    VideoPlayer& GetVideoPlayer();
    void SetVideoClip(VideoClip* clip);
    void PlayVideo();
    void StopVideo();
    void PauseVideo();
    void ResumeVideo();
    void SetVideoPlaybackSpeed(float speed);
    void SetVideoVolume(float volume);
    void SetVideoTime(float time);
    float GetVideoTime() const;
    float GetVideoDuration() const;
    bool IsVideoPlaying() const;
    // From a video's start to its end, paused or not.
    bool IsAnyVideoPlaying() const { return isVideoPlaying; }

    void HideAllCanvasUI();
    void RestoreAllCanvasUI();
    bool IsUIHidden() const { return canvases.IsHidden(); }
    // Stores the choice; it does not itself hide or restore a canvas.
    void SetHideUIsDuringVideo(bool hide) { hideUIsDuringVideo = hide; }
    bool HideUIsDuringVideo() const { return hideUIsDuringVideo; }
    void SetUITransitionDuration(float duration);
    float UITransitionDuration() const { return uiTransitionDuration; }

    void SetMusicDuckingEnabled(bool enabled);
    bool DuckMusicDuringVideo() const { return duckMusicDuringVideo; }
    void SetMusicVolumeRatioDuringVideo(float ratio);
    float MusicVolumeRatioDuringVideo() const { return musicVolumeRatioDuringVideo; }
    float VolumeFadeDuration() const { return volumeFadeDuration; }

private:
    // MusicManager.cpp
    void EnsureSource(Ref<AudioSource>& source, const char* name);
    // With the flag off, Music and SFX both become Master. RebindSharedMixer writes the result
    // into the sources, so a change of the flag has no effect on them until that runs again.
    AudioGroup Routed(AudioGroup group) const { return useSharedAudioMixer ? group : AudioGroup::Master; }
    float GetTargetMusicSourceVolume() const;
    void UpdateMusicVolume();
    void UpdateSFXVolume();

    // music/MusicPlayback.cpp
    void StepTrack(int direction);
    void PlayCurrentTrack();

    // music/VideoPlayback.cpp
    void ConfigureVideoPlayer();
    void OnVideoStarted();
    void FinishVideoPlaybackState();
    void FadeDuckMultiplierTo(float target);

    // From here to uiTransitionDuration the values are defaults for the fields that Describe
    // registers.
    bool useSharedAudioMixer = true;
    Ref<AudioSource> musicAudioSource;
    TrackList playlist;
    bool playOnStart = false;
    bool loopPlaylist = true;
    bool loopSingleTrack = false;
    float masterVolume = 1;
    Ref<AudioSource> sfxAudioSource;
    float sfxVolume = 1;
    float sfxVolumeMultiplier = 1;
    Ref<VideoPlayer> videoPlayer;
    bool duckMusicDuringVideo = true;
    float musicVolumeRatioDuringVideo = 0.3f;
    float volumeFadeDuration = 1;
    bool hideUIsDuringVideo = true;
    float uiTransitionDuration = 0.5f;

    // The state of the run from here on, which Describe does not register.
    bool isPlaying = false;
    bool isPaused = false;
    bool isVideoPlaying = false;
    // At 1 the music keeps its volume; at 0.3 a volume of 0.5 becomes 0.15.
    float currentMusicDuckMultiplier = 1;
    CanvasHider canvases;
    // Two handles, so that a track's fade and the ducking for a video can be stopped
    // independently.
    RoutineHandle trackFade;
    RoutineHandle duckFade;
};

}  // namespace afterhours
