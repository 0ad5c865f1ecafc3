/*
 * Plays the playlist's current track through one audio source. `isPlaying` and `isPaused` hold
 * what was asked for, while OnUpdate polls the source to notice that a track has run out. Starting
 * and stepping both end in PlayCurrentTrack, which loads the clip, clears the pause and restarts
 * the fade-in.
 */
#include "engine/audio/AudioSource.h"
#include "game/story/MusicManager.h"

namespace afterhours {

void MusicManager::OnUpdate() {
    // A pause has to be ruled out here, or a silent paused source would count as a finished track.
    // A single looping track is left to the source's own loop.
    if (!isPlaying || isPaused || loopSingleTrack || !musicAudioSource->clip || musicAudioSource->IsPlaying()) return;
    if (loopPlaylist) return NextTrack();
    StopMusic();
}

void MusicManager::PlayMusic() {
    if (isPlaying) return ResumeMusic();
    PlayTrack(playlist.CurrentIndex());
}

void MusicManager::PauseMusic() {
    // The order of the operands matters: `isPaused` is not set unless music is playing, so a later
    // ResumeMusic has nothing to undo.
    if (isPlaying && !std::exchange(isPaused, true)) musicAudioSource->Pause();
}

void MusicManager::ResumeMusic() {
    if (std::exchange(isPaused, false)) musicAudioSource->Resume();
}

void MusicManager::StopMusic() {
    isPlaying = isPaused = false;
    // A fade left running would go on writing the source's volume.
    trackFade.Stop();
    musicAudioSource->Stop();
}

void MusicManager::PlayTrack(int trackIndex) {
    if (!playlist.Has(trackIndex)) return;
    playlist.Select(trackIndex);
    isPlaying = true;
    PlayCurrentTrack();
}

void MusicManager::StepTrack(int direction) {
    playlist.Step(direction);
    // While stopped, a step moves the selection without a sound. While paused, `isPlaying` is
    // still true, so the new track starts at once.
    if (isPlaying) PlayCurrentTrack();
}

void MusicManager::PlayCurrentTrack() {
    const MusicTrack* track = playlist.Current();
    if (!track || !track->audioClip) return;
    isPaused = false;
    musicAudioSource->clip = track->audioClip;
    musicAudioSource->loop = loopSingleTrack;
    // The target is read again at each step, so a volume or ducking change during the fade is
    // taken in. With a target of 0.8, t = 0.25 gives 0.2.
    const auto fadeIn = [this](float t) { musicAudioSource->volume = GetTargetMusicSourceVolume() * t; };
    RestartRoutine(trackFade, Animate(track->fadeInTime, fadeIn, Clock::Real));
    musicAudioSource->Play();
}

void MusicManager::AddTrack(MusicTrack track) {
    if (track.audioClip) playlist.Add(std::move(track));
}

void MusicManager::RemoveTrack(int index) {
    playlist.Remove(index);
    if (playlist.Count() == 0) StopMusic();
}

void MusicManager::ClearTracks() {
    StopMusic();
    playlist.Clear();
}

std::string MusicManager::GetCurrentTrackName() const {
    const MusicTrack* track = playlist.Current();
    return track && !track->name.empty() ? track->name : "Unknown";
}

void MusicManager::SetLoopSingleTrack(bool enabled) {
    // Also written to the source, so that it applies to the clip already loaded and not just to
    // the next one.
    musicAudioSource->loop = loopSingleTrack = enabled;
}

void MusicManager::SetPlayMode(PlayMode mode) {
    SetLoopPlaylist(mode == PlayMode::LoopPlaylist || mode == PlayMode::Shuffle);
    SetLoopSingleTrack(mode == PlayMode::LoopSingle);
    SetShuffleMode(mode == PlayMode::Shuffle);
}

MusicManager::PlayMode MusicManager::CurrentPlayMode() const {
    // The single loop is tested first and wins over the other flags. Shuffle without
    // `loopPlaylist` reads as Normal, which SetPlayMode avoids by setting both.
    if (loopSingleTrack) return PlayMode::LoopSingle;
    if (!loopPlaylist) return PlayMode::Normal;
    return ShuffleMode() ? PlayMode::Shuffle : PlayMode::LoopPlaylist;
}

}  // namespace afterhours
