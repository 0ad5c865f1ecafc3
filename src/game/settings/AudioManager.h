#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/settings/ManagedPlaylist.h"

namespace afterhours {

// Plays the whole game's sound effects from a small pool of sources, and the run's music across scene loads. The static
// operations may be called without a manager or without a clip; they then do nothing.
class AudioManager final : public Component, public Singleton<AudioManager> {
public:
    static constexpr int ExecutionOrder = -900;
    static constexpr float DefaultFadeDuration = 0.35f;
    static constexpr AudioGroup MasterGroup = AudioGroup::Master;
    static constexpr AudioGroup MusicGroup = AudioGroup::Music;
    static constexpr AudioGroup SFXGroup = AudioGroup::SFX;
    using MusicPlayMode = afterhours::MusicPlayMode;

    void Describe(Fields& fields) override;
    void OnCreated() override;

    // The source, if any, is the caller's only until a later effect takes it over.
    static AudioSource* PlaySFX(AudioClip* clip, float volume = 1);
    static AudioSource* PlaySFXRandomPitch(AudioClip* clip, float volume, float minPitch, float maxPitch);
    // The caller owns the new object.
    static AudioSource* CreateExternalLoopSFXSource(ObjectOf parent, std::string sourceName);
    static void RouteSourceToSFXGroup(AudioSource* source);
    static void RouteSourceToMusicGroup(AudioSource* source);
    // Routes each of its own sources to the group where it belongs.
    void RefreshMixerBindings();

    // These store nothing.
    static void SetMasterVolume(float volume);
    static void SetMusicVolume(float volume);
    static void SetSFXVolume(float volume);

    void PlayBGM(AudioClip* clip, float volume = 1);
    void StopBGM();
    // These two share the managed music's source, and leave its playlist as it is.
    void PlayMusic(AudioClip* clip, float volume = 1);
    void StopMusic();

    // Always starts from the first track; a list without clips stops the music.
    void PlayManagedMusic(std::vector<Ref<AudioClip>> clips, MusicPlayMode mode, float volume = 1,
                          bool useFadeTransition = false, float fadeOutDuration = DefaultFadeDuration,
                          float fadeInDuration = DefaultFadeDuration);
    void StopManagedMusic(bool useFade = false, float fadeOutDuration = DefaultFadeDuration);
    bool IsManagedMusicActive() const { return managedMusicActive; }
    const AudioSource& MusicSource() const { return *musicSource; }

private:
    void InitAudioSources();
    AudioSource& GetAvailableSFXSource() const;

    Routine ManagedTrackRoutine(ManagedPlaylist playlist, float volume, float fadeOutDuration, float fadeInDuration);
    Routine FadeOutAndStopRoutine(float duration);
    Routine FadeMusicTo(float target, float duration);

    Ref<AudioSource> bgmSource;
    Ref<AudioSource> musicSource;
    int sfxPoolSize = 4;

    std::vector<Ref<AudioSource>> sfxSources;
    bool managedMusicActive = false;
    RoutineHandle musicRoutine;  // Plays the list, or fades it out.
};

}  // namespace afterhours
