#pragma once

#include <string>

#include "engine/video/VideoPlayer.h"
#include "game/story/effects/AnimationDataContainer.h"

namespace afterhours {

class MusicManager;

// Auto plays the clip. A URL is a path in the baked assets.
enum class VideoMode { Auto, ForceVideoClip, ForceURL };

// Plays a video once on the MusicManager's player, as a rule with the screen's canvases out of the way.
class VideoAnimationData final : public AnimationDataContainer {
public:
    void Describe(Fields& fields) override;
    void ExecuteAnimation(Callback onComplete) override;
    void StopAnimation() override;
    void PauseAnimation() override;
    void ResumeAnimation() override;
    void ResetAnimation() override;

    // The player's current frame; none without a player.
    static Picture* GetVideoTexture();

    // VideoSource.cpp: where the video comes from, and aids for setting that up.
    bool IsUsingUrlMode() const { return currentVideoMode == VideoMode::ForceURL; }
    bool ValidateVideoSource() const;
    // Empty unless in URL mode.
    std::string GetVideoPath() const;
    std::string GetVideoFileName() const;
    void SwitchToWebGLMode() { SwitchToMode(VideoMode::ForceURL); }
    void SwitchToVideoClipMode() { SwitchToMode(VideoMode::ForceVideoClip); }
    void SwitchToAutoMode() { SwitchToMode(VideoMode::Auto); }
    void AutoSetStreamingPath();
    std::string GetCurrentModeInfo() const;
    void ValidateConfiguration() const;
    void ShowPlatformInfo() const;

    Ref<VideoClip> videoClip;
    std::string streamingVideoPath = "video/";
    float playbackSpeed = 1;
    bool loop = false;
    float audioVolume = 1;
    VideoMode currentVideoMode = VideoMode::Auto;
    Ref<Picture> videoThumbnail;
    VideoOutput renderMode = VideoOutput::CameraFarPlane;
    float cameraAlpha = 1;
    bool hideUIsDuringVideo = true;
    float uiTransitionDuration = 0.5f;
    bool duckBackgroundMusic = true;

private:
    void SwitchToMode(VideoMode mode);
    void Configure(MusicManager& manager, VideoPlayer& player) const;
    Routine PrepareAndPlay();
    void OnVideoCompleted();
    void ForgetPlayer();
    void NotifyVideoStarted() const;
    void NotifyVideoEnded() const;

    Callback completionCallback;
    Ref<VideoPlayer> currentVideoPlayer;
    RoutineHandle preparation;
};

}  // namespace afterhours
