/*
 * Plays a video on the player that MusicManager provides and reports when it is over.
 * ExecuteAnimation checks the source, configures the player, subscribes to its events and starts
 * PrepareAndPlay, which waits until the player is ready before MusicManager plays it. The end of
 * the video, a player error and a preparation that takes too long all arrive at OnVideoCompleted.
 * ForgetPlayer ends this object's hold on the player by stopping the preparation and removing the
 * subscriptions, so currentVideoPlayer is set only while a run is going on.
 */
#include "game/story/effects/VideoAnimationData.h"

#include "engine/scene/Scene.h"
#include "game/story/MusicManager.h"
#include "game/story/NovelServices.h"

namespace afterhours {

void VideoAnimationData::Describe(Fields& fields) {
    AnimationDataContainer::Describe(fields);
    fields("videoClip", videoClip)("streamingVideoPath", streamingVideoPath)("playbackSpeed", playbackSpeed);
    fields("loop", loop)("audioVolume", audioVolume)("currentVideoMode", currentVideoMode);
    fields("videoThumbnail", videoThumbnail)("renderMode", renderMode)("cameraAlpha", cameraAlpha);
    fields("hideUIsDuringVideo", hideUIsDuringVideo)("uiTransitionDuration", uiTransitionDuration);
    fields("duckBackgroundMusic", duckBackgroundMusic);
}

void VideoAnimationData::ExecuteAnimation(Callback onComplete) {
    if (!ValidateVideoSource()) {
        Log::Warning("? {0} 的视频资源无效", animationName);
        return Notify(onComplete);
    }
    MusicManager* manager = MusicManager::Instance;
    if (!manager) {
        Log::Error("? 未找到MusicManager实例");
        return Notify(onComplete);
    }
    // A repeated run must not leave the former preparation and subscriptions behind.
    ForgetPlayer();
    completionCallback = std::move(onComplete);
    currentVideoPlayer = &manager->GetVideoPlayer();
    Configure(*manager, *currentVideoPlayer);
    // Subscribed only once Configure has stopped the player, so that stopping a former video can't
    // be taken for the end of this one.
    currentVideoPlayer->onEnded.Subscribe(this, &VideoAnimationData::OnVideoCompleted);
    // A failed video counts as finished, so the story isn't left waiting.
    currentVideoPlayer->onError.Subscribe(this, [this](const std::string&) { OnVideoCompleted(); });
    preparation = manager->StartRoutine(PrepareAndPlay());
}

void VideoAnimationData::Configure(MusicManager& manager, VideoPlayer& player) const {
    player.Stop();
    manager.SetHideUIsDuringVideo(hideUIsDuringVideo);
    manager.SetUITransitionDuration(uiTransitionDuration);
    manager.SetMusicDuckingEnabled(duckBackgroundMusic);
    // Just one source is set: URL mode clears the clip, and otherwise GetVideoPath returns an
    // empty path.
    player.clip = IsUsingUrlMode() ? nullptr : videoClip;
    player.path = GetVideoPath();
    player.speed = playbackSpeed;
    player.loop = loop;
    player.output = renderMode;
    player.alpha = cameraAlpha;
    if (IsUsingUrlMode()) return Log::Info("?? 使用URL模式加载视频: {0}", player.path);
    Log::Info("?? 使用VideoClip模式加载视频: {0}", videoClip->Name());
}

Routine VideoAnimationData::PrepareAndPlay() {
    constexpr float PrepareTimeout = 10;
    SetActive(currentVideoPlayer, true);
    NotifyVideoStarted();
    currentVideoPlayer->Prepare();
    Log::Info("?? 准备视频 ({0}): {1}...", IsUsingUrlMode() ? "URL" : "VideoClip", animationName);
    // Looks once per frame and adds up the frame times; when they reach PrepareTimeout, the run
    // ends as if completed.
    for (float waited = 0; !currentVideoPlayer->IsPrepared(); waited += Time::Delta()) {
        if (waited >= PrepareTimeout) {
            Log::Error("? 视频准备超时: {0}", animationName);
            co_return OnVideoCompleted();
        }
        co_await NextFrame();
    }
    Log::Info("? 视频准备完成: {0}", animationName);
    MusicManager::Instance->PlayVideo();
    // Only now, for starting a video sets its volume back to full.
    MusicManager::Instance->SetVideoVolume(audioVolume);
    Log::Info("?? 开始播放视频: {0}", animationName);
}

void VideoAnimationData::OnVideoCompleted() {
    Log::Info("? 视频播放完成: {0}", animationName);
    ForgetPlayer();
    NotifyVideoEnded();
    // The member is emptied before the call, so a new run started by the callback can store its
    // own.
    Notify(std::exchange(completionCallback, nullptr));
}

void VideoAnimationData::ForgetPlayer() {
    preparation.Stop();
    VideoPlayer* player = std::exchange(currentVideoPlayer, nullptr);
    if (!player) return;
    player->onEnded.Unsubscribe(this);
    player->onError.Unsubscribe(this);
}

void VideoAnimationData::StopAnimation() {
    // The player is shared, so without a run of its own this leaves the video alone.
    if (!currentVideoPlayer) return;
    // Unsubscribing comes before StopVideo, so that a stop isn't taken for completion; a stopped
    // run doesn't call its callback.
    ForgetPlayer();
    MusicManager::Instance->StopVideo();
    NotifyVideoEnded();
}

void VideoAnimationData::PauseAnimation() {
    if (MusicManager::Instance) MusicManager::Instance->PauseVideo();
}

void VideoAnimationData::ResumeAnimation() {
    if (MusicManager::Instance) MusicManager::Instance->ResumeVideo();
}

void VideoAnimationData::ResetAnimation() {
    ForgetPlayer();
    if (MusicManager::Instance) MusicManager::Instance->StopVideo();
}

Picture* VideoAnimationData::GetVideoTexture() {
    return MusicManager::Instance ? &MusicManager::Instance->GetVideoPlayer().GetPicture() : nullptr;
}

void VideoAnimationData::NotifyVideoStarted() const {
    if (!hideUIsDuringVideo) return;
    auto* screen = FindFirst<IVideoScreen>();
    if (!screen) return Log::Warning("<color=yellow>[VideoAnimationData]</color> 未找到任何 UIManager 实例");
    screen->OnVideoPlaybackStarted();
    Log::Info("<color=cyan>[VideoAnimationData]</color> 通知 UIManager 视频开始: {0}", animationName);
}

void VideoAnimationData::NotifyVideoEnded() const {
    auto* screen = FindFirst<IVideoScreen>();
    // This is the same flag that NotifyVideoStarted tests, so it has to keep its value during a
    // run for the two calls to stay paired.
    if (!hideUIsDuringVideo || !screen) return;
    screen->OnVideoPlaybackEnded();
    Log::Info("<color=cyan>[VideoAnimationData]</color> 通知 UIManager 视频结束: {0}", animationName);
}

}  // namespace afterhours
