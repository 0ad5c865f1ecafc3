/*
 * Plays videos and adapts the music and the UI around them. The player is made on first use, and
 * its events lead to OnVideoStarted and FinishVideoPlaybackState, which lower and raise the music
 * and hide and restore the UI. Errors and StopVideo take the same way out as a normal end. Ducking
 * works through `currentMusicDuckMultiplier`, which UpdateMusicVolume is called to apply after
 * each change.
 */
#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/video/VideoPlayer.h"
#include "game/story/MusicManager.h"
#include "game/story/NovelServices.h"

namespace afterhours {

void MusicManager::ConfigureVideoPlayer() {
    if (!videoPlayer) videoPlayer = &SceneObject::Create("Video Player", this).Add<VideoPlayer>();
    videoPlayer->group = Routed(AudioGroup::Music);
    videoPlayer->onStarted.Subscribe(this, &MusicManager::OnVideoStarted);
    videoPlayer->onEnded.Subscribe(this, &MusicManager::FinishVideoPlaybackState);
    videoPlayer->onError.Subscribe(this, [this](const std::string& message) {
        Log::Error("[MusicManager] 视频播放错误：{0}", message);
        // A failed video must also give back the music volume and the UI.
        FinishVideoPlaybackState();
    });
}

VideoPlayer& MusicManager::GetVideoPlayer() {
    if (!videoPlayer) ConfigureVideoPlayer();
    return *videoPlayer;
}

void MusicManager::SetVideoClip(VideoClip* clip) {
    GetVideoPlayer().clip = clip;
}

void MusicManager::PlayVideo() {
    VideoPlayer& player = GetVideoPlayer();
    if (!player.clip && !player.IsPrepared()) return;
    // FinishVideoPlaybackState deactivates the player, so it has to be activated again before it
    // can play.
    SetActive(player, true);
    // Each start resets the volume, so a SetVideoVolume made before PlayVideo is lost.
    player.volume = 1;
    player.Play();
}

void MusicManager::StopVideo() {
    GetVideoPlayer().Stop();
    FinishVideoPlaybackState();
}

void MusicManager::PauseVideo() {
    // Ducking and hidden UI are left as they are, since a paused video has not ended.
    GetVideoPlayer().Pause();
}

void MusicManager::ResumeVideo() {
    if (GetVideoPlayer().IsPaused()) videoPlayer->Play();
}

void MusicManager::SetVideoPlaybackSpeed(float speed) {
    GetVideoPlayer().speed = std::max(speed, 0.f);
}

void MusicManager::SetVideoVolume(float volume) {
    GetVideoPlayer().volume = Clamp01(volume);
}

void MusicManager::SetVideoTime(float time) {
    GetVideoPlayer().SetTime(time);
}

float MusicManager::GetVideoTime() const {
    // The queries do not go through GetVideoPlayer, so that asking creates no player; without one
    // they answer 0 or false.
    return videoPlayer ? videoPlayer->GetTime() : 0;
}

float MusicManager::GetVideoDuration() const {
    return videoPlayer ? videoPlayer->Length() : 0;
}

bool MusicManager::IsVideoPlaying() const {
    return videoPlayer && videoPlayer->IsPlaying();
}

void MusicManager::OnVideoStarted() {
    isVideoPlaying = true;
    if (duckMusicDuringVideo) FadeDuckMultiplierTo(musicVolumeRatioDuringVideo);
    if (!hideUIsDuringVideo) return;
    // A video screen in the scene takes over the UI, and the canvases are then not hidden from
    // here.
    if (auto* screen = FindFirst<IVideoScreen>()) return screen->OnVideoPlaybackStarted();
    HideAllCanvasUI();
}

void MusicManager::FinishVideoPlaybackState() {
    isVideoPlaying = false;
    SetActive(videoPlayer, false);
    if (duckMusicDuringVideo) FadeDuckMultiplierTo(1);
    if (auto* screen = FindFirst<IVideoScreen>(); screen && hideUIsDuringVideo) screen->OnVideoPlaybackEnded();
    // Not tied to `hideUIsDuringVideo`, so canvases hidden before that option was switched off
    // still return. If nothing was hidden, Restore does nothing.
    RestoreAllCanvasUI();
}

void MusicManager::HideAllCanvasUI() {
    if (hideUIsDuringVideo) canvases.Hide(*this, uiTransitionDuration);
}

void MusicManager::RestoreAllCanvasUI() {
    canvases.Restore(*this, uiTransitionDuration);
}

void MusicManager::SetUITransitionDuration(float duration) {
    constexpr float LongestTransition = 5;
    // A request for 8 seconds becomes 5, and a negative one becomes 0.
    uiTransitionDuration = Clamp(duration, 0.f, LongestTransition);
}

void MusicManager::SetMusicDuckingEnabled(bool enabled) {
    duckMusicDuringVideo = enabled;
    // Enabling changes no volume by itself; the flag is read when a video starts or ends.
    if (enabled) return;
    currentMusicDuckMultiplier = 1;
    UpdateMusicVolume();
}

void MusicManager::SetMusicVolumeRatioDuringVideo(float ratio) {
    musicVolumeRatioDuringVideo = Clamp01(ratio);
}

void MusicManager::FadeDuckMultiplierTo(float target) {
    // Starts from the present multiplier, so that a reversed fade does not jump. If ducking from 1
    // to 0.2 is broken off at 0.6, the way back runs from 0.6 to 1 and passes 0.8 halfway.
    const auto step = [this, target, start = currentMusicDuckMultiplier](float t) {
        currentMusicDuckMultiplier = std::lerp(start, target, t);
        UpdateMusicVolume();
    };
    RestartRoutine(duckFade, Animate(volumeFadeDuration, step, Clock::Real));
}

}  // namespace afterhours
