#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

namespace afterhours {

// Plays its clip, and any number of one-shots over it, on real time. Changes to the fields are heard from the end of
// the frame, but for `clip`, which is read by Play. It is silent while it is disabled or its object inactive.
class AudioSource final : public Component {
public:
    // After whatever sets its fields in a late update.
    static constexpr int ExecutionOrder = 1000;

    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }
    void OnLateUpdate() override;

    // From the start, also when it is playing or paused, unless SetTime was called while it was stopped.
    void Play();
    void PlayOneShot(const AudioClip* sound, float volumeScale = 1);
    // These three act on the one-shots too.
    void Pause() { SetPaused(true); }
    void Resume() { SetPaused(false); }
    void Stop();

    // True while the clip or a one-shot sounds; false while paused.
    bool IsPlaying() const { return !paused && (voice || !oneShots.IsEmpty()); }
    bool IsPaused() const { return paused; }
    // Seconds into the clip; 0 once it has ended.
    float GetTime() const { return voice ? voice->Position() : startTime; }
    void SetTime(float seconds);

    Ref<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnCreate = false;  // And whenever it is enabled again.
    AudioGroup group = AudioGroup::Master;

private:
    bool CanSound() const { return IsEnabled() && Owner().IsActive(); }
    VoiceSettings Settings() const;
    void SetPaused(bool value);
    void StartVoice();

    std::unique_ptr<Voice> voice;
    VoiceSettings heard;  // What the voice was last given.
    OneShots oneShots;
    float startTime = 0;
    bool paused = false;
};

}  // namespace afterhours
