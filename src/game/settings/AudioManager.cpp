/*
 * Plays background music, run music and pooled sound effects, each through audio sources that are
 * routed to a mixer group. Effects borrow a source from the pool and set it up again on each play.
 * Managed music is a coroutine that walks a playlist on the music source, and a single routine
 * handle covers both playing and fading out. Volume setters go straight to the settings service,
 * past the sources.
 */
#include "game/settings/AudioManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/settings/GameSettingsService.h"

namespace afterhours {
namespace {

AudioSource& AddSource(SceneObject& object, AudioGroup group, bool loop) {
    auto& source = object.Add<AudioSource>();
    source.group = group;
    source.loop = loop;
    return source;
}

// A null clip leaves the source as it was, still playing whatever it had.
void PlayOn(AudioSource& source, AudioClip* clip, float volume) {
    if (!clip) return;
    source.clip = clip;
    source.volume = Clamp01(volume);
    source.Play();
}

}  // namespace

void AudioManager::Describe(Fields& fields) {
    fields("bgmSource", bgmSource)("musicSource", musicSource)("sfxPoolSize", sfxPoolSize);
}

void AudioManager::OnCreated() {
    if (!ClaimInstance()) return;
    Owner().SurviveSceneLoads();
    InitAudioSources();
    GameSettingsService::ApplySavedAudioSettings();
}

void AudioManager::InitAudioSources() {
    // A source already assigned is kept; only a missing one is created.
    if (!bgmSource) bgmSource = &AddSource(Owner(), MusicGroup, true);
    if (!musicSource) musicSource = &AddSource(Owner(), MusicGroup, true);
    // At least one source, or the modulo in GetAvailableSFXSource would divide by zero.
    sfxSources.resize(std::max(1, sfxPoolSize));
    for (Ref<AudioSource>& source : sfxSources) source = &AddSource(Owner(), SFXGroup, false);
    RefreshMixerBindings();
}

void AudioManager::RefreshMixerBindings() {
    RouteSourceToMusicGroup(bgmSource);
    RouteSourceToMusicGroup(musicSource);
    for (AudioSource* source : sfxSources) RouteSourceToSFXGroup(source);
}

AudioSource& AudioManager::GetAvailableSFXSource() const {
    const auto idle = std::ranges::find_if(sfxSources, [](const auto& source) { return !source->IsPlaying(); });
    // With all sources busy the frame number picks the one to cut off: frame 10 with 4 sources
    // takes index 2. Further calls in that frame pick the same one.
    return idle != sfxSources.end() ? **idle : *sfxSources[Time::Frame() % sfxSources.size()];
}

AudioSource* AudioManager::PlaySFX(AudioClip* clip, float volume) {
    if (!clip || !Instance) return nullptr;
    AudioSource& source = Instance->GetAvailableSFXSource();
    // Its last holder may have changed any of these.
    source.group = SFXGroup;
    source.pitch = 1;
    source.loop = false;
    PlayOn(source, clip, volume);
    return &source;
}

AudioSource* AudioManager::PlaySFXRandomPitch(AudioClip* clip, float volume, float minPitch, float maxPitch) {
    AudioSource* source = PlaySFX(clip, volume);
    // PlaySFX resets the pitch to 1, so the random pitch has to be set after it. The bounds may
    // come in either order.
    if (source) source->pitch = Random::Range(std::min(minPitch, maxPitch), std::max(minPitch, maxPitch));
    return source;
}

AudioSource* AudioManager::CreateExternalLoopSFXSource(ObjectOf parent, std::string sourceName) {
    return &AddSource(SceneObject::Create(std::move(sourceName), parent), SFXGroup, true);
}

void AudioManager::RouteSourceToSFXGroup(AudioSource* source) {
    if (source) source->group = SFXGroup;
}

void AudioManager::RouteSourceToMusicGroup(AudioSource* source) {
    if (source) source->group = MusicGroup;
}

void AudioManager::SetMasterVolume(float volume) {
    GameSettingsService::ApplyVolume(GameSettingsService::MasterVolumeParam, volume);
}

void AudioManager::SetMusicVolume(float volume) {
    GameSettingsService::ApplyVolume(GameSettingsService::MusicVolumeParam, volume);
}

void AudioManager::SetSFXVolume(float volume) {
    GameSettingsService::ApplyVolume(GameSettingsService::SfxVolumeParam, volume);
}

void AudioManager::PlayBGM(AudioClip* clip, float volume) {
    PlayOn(*bgmSource, clip, volume);
}

void AudioManager::StopBGM() {
    bgmSource->Stop();
}

void AudioManager::PlayMusic(AudioClip* clip, float volume) {
    PlayOn(*musicSource, clip, volume);
}

void AudioManager::StopMusic() {
    musicSource->Stop();
}

void AudioManager::PlayManagedMusic(std::vector<Ref<AudioClip>> clips, MusicPlayMode mode, float volume,
                                    bool useFadeTransition, float fadeOutDuration, float fadeInDuration) {
    ManagedPlaylist playlist(std::move(clips), mode);
    // Checked before the flag is set, so an empty list never counts as active.
    if (!playlist.Current()) return StopManagedMusic(useFadeTransition, fadeOutDuration);
    if (!useFadeTransition) fadeOutDuration = fadeInDuration = 0;
    managedMusicActive = true;
    RestartRoutine(musicRoutine,
                   ManagedTrackRoutine(std::move(playlist), Clamp01(volume), fadeOutDuration, fadeInDuration));
}

void AudioManager::StopManagedMusic(bool useFade, float fadeOutDuration) {
    // Cleared at once, even while the fade is still running.
    managedMusicActive = false;
    RestartRoutine(musicRoutine, FadeOutAndStopRoutine(useFade ? fadeOutDuration : 0));
}

Routine AudioManager::ManagedTrackRoutine(ManagedPlaylist playlist, float volume, float fadeOutDuration,
                                          float fadeInDuration) {
    // Only what was playing before the list is faded out; between its own tracks there is no
    // fade-out.
    if (musicSource->IsPlaying()) co_await FadeMusicTo(0, fadeOutDuration);
    for (; playlist.Current(); playlist.Advance()) {
        musicSource->loop = playlist.Mode() == MusicPlayMode::LoopSingle;
        // Starts silent if a fade-in follows, else at full volume.
        PlayOn(*musicSource, playlist.Current(), fadeInDuration > 0 ? 0 : volume);
        co_await FadeMusicTo(volume, fadeInDuration);
        // A looping track does not end by itself, so the routine finishes here and the managed
        // flag stays set until StopManagedMusic.
        if (musicSource->loop) co_return;
        co_await NextFrame();
        while (musicSource->IsPlaying()) co_await NextFrame();
    }
    // Reached only when the playlist has run out of tracks.
    managedMusicActive = false;
    co_await FadeOutAndStopRoutine(0);
}

Routine AudioManager::FadeOutAndStopRoutine(float duration) {
    if (musicSource->IsPlaying()) co_await FadeMusicTo(0, duration);
    musicSource->Stop();
    musicSource->loop = true;  // As PlayMusic expects to find it.
}

Routine AudioManager::FadeMusicTo(float target, float duration) {
    // The start volume is captured once, when the fade is created. From 0.8 to 0, a quarter of the
    // way gives 0.6; at the end the exact target is set, free of rounding.
    const auto step = [this, start = musicSource->volume, target](float t) {
        musicSource->volume = t < 1 ? Lerp(start, target, t) : target;
    };
    return Animate(duration, step, Clock::Real);
}

}  // namespace afterhours
