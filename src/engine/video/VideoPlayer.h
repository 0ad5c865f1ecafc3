#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Voice.h"
#include "engine/core/Event.h"
#include "engine/render/Drawable.h"
#include "engine/render/Picture.h"
#include "engine/video/VideoClip.h"

namespace afterhours {

class Classes;
class TheoraReader;

// Both planes fill the screen behind its canvases: the far one behind the world's sprites, the near one before them.
enum class VideoOutput { CameraFarPlane, CameraNearPlane, PictureOnly };

// Plays a video with its sound, on real time. A frame is decoded only when it is drawn. Disabling the player stops it.
class VideoPlayer final : public Drawable {
public:
    static void RegisterClasses(Classes& classes);

    void Describe(Fields& fields) override;
    void OnDisabled() override;
    void OnUpdate() override;
    DrawOrder Order() const override;
    void Draw(DrawList& list) const override;

    // Opens `clip`, or without one `path`, in the next update; then comes onPrepared or onError.
    void Prepare();
    // Prepares if need be, then goes on from a pause or starts from the beginning.
    void Play();
    void Pause();
    // Also lets go of the video and takes its picture away. A video that ends by itself keeps its last frame.
    void Stop();

    bool IsPrepared() const { return video && openedFile == SourceFile(); }
    bool IsPlaying() const { return state == State::Starting || state == State::Playing; }
    bool IsPaused() const { return state == State::Paused; }
    // These three know the video once it is prepared.
    bool HasSound() const { return sound != nullptr; }
    float Length() const { return length; }
    void SetTime(float seconds);
    float GetTime() const { return time; }
    // Always the current frame, whatever the output: give it to an image or a sprite once.
    Picture& GetPicture() { return picture; }

    Ref<VideoClip> clip;
    std::string path;  // In the baked assets, such as "video/opening.ogv".
    VideoOutput output = VideoOutput::CameraFarPlane;
    float alpha = 1;  // On a camera plane.
    float speed = 1;
    bool loop = false;
    float volume = 1;
    AudioGroup group = AudioGroup::Master;

    Event<> onPrepared;
    Event<> onStarted;  // Also after a pause.
    Event<> onEnded;    // Also at each loop point.
    Event<const std::string&> onError;

private:
    enum class State { Idle, Starting, Playing, Paused };

    std::filesystem::path SourceFile() const;
    VoiceSettings SoundSettings() const;
    void Open();
    void Start();
    void Advance();
    void ReachEnd();
    void RestartSound();
    void ShowFrame();

    std::shared_ptr<TheoraReader> video;
    std::unique_ptr<AudioClip> sound;
    std::unique_ptr<Voice> voice;
    std::filesystem::path openedFile;
    Picture picture;
    State state = State::Idle;
    bool isPreparing = false;
    float length = 0;
    float time = 0;
    int shownFrame = -1;
};

}  // namespace afterhours
