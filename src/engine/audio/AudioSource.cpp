/*
 * Turns the fields into voice settings and drives one voice for the clip beside any one-shots.
 * Play, SetTime and pausing act at once; other changes are picked up by OnLateUpdate, which also
 * drops a voice that has ended.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"

namespace afterhours {

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip)("volume", volume)("pitch", pitch)("loop", loop)("mute", mute);
    fields("playOnCreate", playOnCreate)("group", group);
}

void AudioSource::OnEnabled() {
    if (playOnCreate) Play();
}

void AudioSource::OnLateUpdate() {
    if (!oneShots.IsEmpty()) oneShots.Advance(Settings());
    if (!voice) return;
    const VoiceSettings settings = Settings();
    if (settings != heard) Audio::NoteChange();
    voice->Apply(heard = settings);
    voice->Advance();
    if (voice->IsFinished()) voice.reset();
}

void AudioSource::Play() {
    paused = false;
    StartVoice();
}

void AudioSource::PlayOneShot(const AudioClip* sound, float volumeScale) {
    if (sound && CanSound()) oneShots.Start(*sound, std::max(0.f, volumeScale), Settings());
}

void AudioSource::Stop() {
    voice.reset();
    oneShots.Stop();
    startTime = 0;
    paused = false;
}

void AudioSource::SetTime(float seconds) {
    startTime = std::max(0.f, seconds);
    if (voice) StartVoice();
}

VoiceSettings AudioSource::Settings() const {
    constexpr float LowestPitch = 0.01f, HighestPitch = 10;
    return {mute ? 0 : Clamp01(volume) * Mixer::Gain(group), Clamp(pitch, LowestPitch, HighestPitch), loop, paused};
}

void AudioSource::SetPaused(bool value) {
    // Only something that sounds can be paused, so an idle source stays unpaused.
    paused = value && (voice || !oneShots.IsEmpty());
    oneShots.Apply(Settings());
    // `heard` keeps its old value here, so the next OnLateUpdate still sees the difference and
    // notes the change.
    if (voice) voice->Apply(Settings());
}

void AudioSource::StartVoice() {
    // The start time is used up, so that the next Play begins at 0 again.
    const float from = std::exchange(startTime, 0);
    heard = Settings();
    voice = clip && CanSound() ? Voice::Start(*clip, from, heard) : nullptr;
}

}  // namespace afterhours
