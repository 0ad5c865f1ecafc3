/*
 * Plays a video through a small state machine that OnUpdate drives. Prepare only sets a flag, the
 * next update opens the file, and a player that is Starting begins as soon as the video is there.
 * While it plays, each update moves the time on, corrects it by the sound and points the picture
 * at the frame for that time. Decoding is left to the surface.
 */
#include "engine/video/VideoPlayer.h"

#include <limits>

#include "engine/render/DrawList.h"
#include "engine/scene/Classes.h"
#include "engine/video/TheoraReader.h"

namespace afterhours {
namespace {

// How far the picture may drift from the sound before it jumps to it.
constexpr float LongestDrift = 0.1f;

}  // namespace

void VideoPlayer::RegisterClasses(Classes& classes) {
    classes.Add<VideoPlayer>();
    classes.AddAssetKind<VideoClip>(VideoClip::Load);
}

void VideoPlayer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("clip", clip)("path", path)("output", output)("alpha", alpha)("speed", speed)("loop", loop);
    fields("volume", volume)("group", group);
}

void VideoPlayer::OnDisabled() {
    Drawable::OnDisabled();
    Stop();
}

void VideoPlayer::OnUpdate() {
    if (std::exchange(isPreparing, false)) Open();
    if (state == State::Playing) {
        Advance();
    } else if (state == State::Starting && video) {
        Start();
    }
}

DrawOrder VideoPlayer::Order() const {
    using Limits = std::numeric_limits<int>;
    return {Space::World, output == VideoOutput::CameraFarPlane ? Limits::min() : Limits::max()};
}

void VideoPlayer::Draw(DrawList& list) const {
    if (shownFrame < 0 || output == VideoOutput::PictureOnly) return;
    const Vec2 size = picture.Size();
    // The smaller of the two ratios lets the whole picture fit, centred: 1440 by 1080 on a screen
    // of 1920 by 1080 gets the scale 1 and leaves 240 free on each side.
    const Rect fitted = Rect::Around(ScreenSize / 2, size * std::min(ScreenSize.x / size.x, ScreenSize.y / size.y));
    list.AddQuad(list.View().Inverse(), fitted, {Color::White.WithAlpha(alpha), &picture});
}

void VideoPlayer::Prepare() {
    if (isPreparing || IsPrepared()) return;
    // Stop clears the flag too, so it has to come before the flag is set.
    Stop();
    isPreparing = true;
}

void VideoPlayer::Play() {
    // This goes first because it may call Stop, which would undo the Starting state. After a pause
    // the video is still prepared, so the time is kept.
    Prepare();
    if (!IsPlaying()) state = State::Starting;
}

void VideoPlayer::Pause() {
    if (IsPlaying()) state = State::Paused;
    voice.reset();
}

void VideoPlayer::Stop() {
    state = State::Idle;
    isPreparing = false;
    voice.reset();
    sound.reset();
    video.reset();
    length = time = 0;
    if (std::exchange(shownFrame, -1) >= 0) picture.SetPixels({1, 1}, false);
}

void VideoPlayer::SetTime(float seconds) {
    time = Clamp(seconds, 0.f, length);
    if (state == State::Playing) RestartSound();
    if (shownFrame >= 0) ShowFrame();
}

std::filesystem::path VideoPlayer::SourceFile() const {
    return clip ? clip->File() : Assets::PathOf(path);
}

VoiceSettings VideoPlayer::SoundSettings() const {
    // At a speed of zero or less the sound is paused with a pitch of 1, and Advance adds nothing
    // to the time.
    return {.gain = Clamp01(volume) * Mixer::Gain(group), .pitch = speed > 0 ? speed : 1, .paused = speed <= 0};
}

void VideoPlayer::Open() {
    // IsPrepared compares this with the current source, so a changed clip or path makes the next
    // Prepare open the new file.
    openedFile = SourceFile();
    try {
        video = std::make_shared<TheoraReader>(openedFile);
    } catch (const DataError& error) {
        Stop();
        return onError.Raise(error.what());
    }
    if (video->HasSound()) sound = std::make_unique<AudioClip>(openedFile);
    length = std::max(video->Length(), sound ? sound->Length() : 0);
    onPrepared.Raise();
}

void VideoPlayer::Start() {
    state = State::Playing;
    // A video that ended by itself has its time at the end, so playing it again starts over.
    if (time >= length) time = 0;
    RestartSound();
    ShowFrame();
    onStarted.Raise();
}

void VideoPlayer::Advance() {
    time += Time::Delta(Clock::Real) * std::max(0.f, speed);
    if (voice) {
        voice->Apply(SoundSettings());
        voice->Advance();
        // The sound leads once the gap is too wide: at 2.35 against a time of 2.2, the time jumps
        // to 2.35. A finished voice is ignored, so that pictures can outlast a shorter sound.
        if (!voice->IsFinished() && std::abs(voice->Position() - time) > LongestDrift) time = voice->Position();
    }
    if (time >= length) return ReachEnd();
    ShowFrame();
}

void VideoPlayer::ReachEnd() {
    // The state changes before SetTime, which restarts the sound only while playing. In a loop the
    // excess is carried over: 10.3 of 10 seconds goes on at 0.3.
    if (!loop) state = State::Idle;
    voice.reset();
    SetTime(loop ? std::fmod(time, length) : length);
    onEnded.Raise();
}

void VideoPlayer::RestartSound() {
    if (sound) voice = Voice::Start(*sound, time, SoundSettings());
}

void VideoPlayer::ShowFrame() {
    const int frame = video->FrameAt(time);
    if (std::exchange(shownFrame, frame) == frame) return;
    // The function shares ownership of the reader, so a surface that outlives Stop can still
    // decode its frame.
    const Surface::Source decode = [reader = video, frame] { return reader->Decode(frame); };
    picture.SetSurface(
        std::make_shared<Surface>(video->Width(), video->Height(), true, decode, Surface::Storage::Kept));
}

}  // namespace afterhours
