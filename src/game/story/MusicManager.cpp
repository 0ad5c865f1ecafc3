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
}

void MusicManager::OnCreated() {
    if (!ClaimInstance()) return;
    PrepareSource(musicAudioSource, "Music AudioSource", AudioGroup::Music);
    PrepareSource(sfxAudioSource, "SFX AudioSource", AudioGroup::SFX);
    ConfigureVideoPlayer();
    UpdateMusicVolume();
    UpdateSFXVolume();
}

void MusicManager::OnFirstFrame() {
    if (playOnStart) PlayMusic();
}

void MusicManager::PrepareSource(Ref<AudioSource>& source, const char* name, AudioGroup group) {
    if (!source) source = &SceneObject::Create(name, this).Add<AudioSource>();
    source->group = Routed(group);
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
    return Clamp01(sfxVolume * sfxVolumeMultiplier);
}

float MusicManager::GetTargetMusicSourceVolume() const {
    const MusicTrack* track = playlist.Current();
    return Clamp01((track ? track->volume : 1) * masterVolume * currentMusicDuckMultiplier);
}

void MusicManager::UpdateMusicVolume() {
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
