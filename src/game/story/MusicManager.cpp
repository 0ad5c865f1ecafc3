/*
 * Sets up the manager's two audio sources and keeps their volumes in step with the settings.
 * OnCreated gets the sources and the video player ready before it routes them and applies the
 * volumes. Each volume setter clamps and stores its value, then works out the source's volume
 * afresh from all its factors, so the order in which the settings arrive does not matter.
 */
#include "game/story/MusicManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/video/VideoPlayer.h"

namespace afterhours {

void MusicManager::Describe(Fields& fields) {
    playlist.Describe(fields);
    fields("useSharedAudioMixer", useSharedAudioMixer)("musicAudioSource", musicAudioSource)("playOnStart",
                                                                                             playOnStart);
    fields("loopPlaylist", loopPlaylist)("loopSingleTrack", loopSingleTrack)("masterVolume", masterVolume);
    fields("sfxAudioSource", sfxAudioSource)("sfxVolume", sfxVolume)("sfxVolumeMultiplier", sfxVolumeMultiplier);
    fields("videoPlayer", videoPlayer)("duckMusicDuringVideo", duckMusicDuringVideo);
    fields("musicVolumeRatioDuringVideo", musicVolumeRatioDuringVideo)("volumeFadeDuration", volumeFadeDuration);
    fields("hideUIsDuringVideo", hideUIsDuringVideo)("uiTransitionDuration", uiTransitionDuration);
    fields.Action("ManualHideAllUI", [this] { HideAllCanvasUI(); });
    fields.Action("ManualRestoreAllUI", [this] { RestoreAllCanvasUI(); });
}

void MusicManager::OnCreated() {
    if (!ClaimInstance()) return;
    EnsureSource(musicAudioSource, "Music AudioSource");
    EnsureSource(sfxAudioSource, "SFX AudioSource");
    ConfigureVideoPlayer();
    RebindSharedMixer();
    UpdateMusicVolume();
    UpdateSFXVolume();
}

void MusicManager::OnFirstFrame() {
    if (playOnStart) PlayMusic();
}

void MusicManager::EnsureSource(Ref<AudioSource>& source, const char* name) {
    // The parameter refers to the field itself: a source that is already set is kept, and a
    // missing one is created and stored.
    if (!source) source = &SceneObject::Create(name, this).Add<AudioSource>();
}

void MusicManager::RebindSharedMixer() {
    // Both sources must exist by now. With the shared mixer off, all three outputs go to Master.
    musicAudioSource->group = GetVideoPlayer().group = Routed(AudioGroup::Music);
    sfxAudioSource->group = Routed(AudioGroup::SFX);
}

void MusicManager::SetMasterVolume(float volume) {
    masterVolume = Clamp01(volume);
    UpdateMusicVolume();
}

void MusicManager::SetSFXVolume(float volume) {
    sfxVolume = Clamp01(volume);
    UpdateSFXVolume();
}

void MusicManager::SetSFXVolumeMultiplier(float multiplier) {
    sfxVolumeMultiplier = Clamp01(multiplier);
    UpdateSFXVolume();
}

float MusicManager::GetFinalSFXVolume() const {
    // A volume of 0.8 with a multiplier of 0.5 gives 0.4.
    return Clamp01(sfxVolume * sfxVolumeMultiplier);
}

float MusicManager::GetTargetMusicSourceVolume() const {
    const MusicTrack* track = playlist.Current();
    // With no current track its factor is 1. A track at 0.8, a master volume of 0.5 and a duck
    // multiplier of 0.3 give 0.12.
    return Clamp01((track ? track->volume : 1) * masterVolume * currentMusicDuckMultiplier);
}

void MusicManager::UpdateMusicVolume() {
    // The check lets a volume be set before OnCreated has made the source; OnCreated applies it
    // later.
    if (musicAudioSource) musicAudioSource->volume = GetTargetMusicSourceVolume();
}

void MusicManager::UpdateSFXVolume() {
    if (sfxAudioSource) sfxAudioSource->volume = GetFinalSFXVolume();
}

void MusicManager::PlayOneShot(const AudioClip* clip, float volume) {
    if (clip) sfxAudioSource->PlayOneShot(clip, Clamp01(volume));
}

void MusicManager::StopAllSFX() {
    sfxAudioSource->Stop();
}

bool MusicManager::IsSFXPlaying() const {
    return sfxAudioSource->IsPlaying();
}

}  // namespace afterhours
