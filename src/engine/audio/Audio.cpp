/*
 * Holds the sound output that all voices share and decides whether a sound is played or only
 * timed. Voice::Start asks the open device for a voice and falls back to a SilentVoice, so its
 * callers get a voice either way. Audio::Update belongs once a frame after the late updates: it
 * advances the loose sounds and publishes the change that AudioSources noted.
 */
#include "engine/audio/Audio.h"

#include <utility>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Voice.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/scene/Classes.h"

namespace afterhours {
namespace {

struct Output {
    std::shared_ptr<AudioDevice> device;
    bool suspended = false;
    // Raised by NoteChange while the frame runs; Update moves it into `changed` and clears it, so
    // a reader sees a whole frame's answer.
    bool changing = false;
    bool changed = false;
    OneShots looseSounds;
};

// Stands in for a sound that cannot be heard, so that whoever waits for its end waits just as long.
class SilentVoice final : public Voice {
public:
    SilentVoice(float length, float from) : length(length), position(from) {}

    void Apply(const VoiceSettings& value) override { settings = value; }
    void Advance() override {
        if (settings.paused || Service<Output>().suspended || IsFinished()) return;
        // Pitch shortens or stretches the wait: at pitch 2, a clip of 3 seconds ends after 1.5.
        position += static_cast<double>(Time::Delta(Clock::Real)) * settings.pitch;
        // In a clip of 4 seconds, 4.5 wraps to 0.5, so a loop does not finish. A length of 0 is
        // left out because fmod by 0 gives NaN, which would never count as finished.
        if (settings.loop && length > 0) position = std::fmod(position, length);
    }
    bool IsFinished() const override { return position >= length; }
    float Position() const override { return static_cast<float>(position); }

private:
    double length;
    double position;
    VoiceSettings settings;
};

VoiceSettings LooseSettings() {
    return {.gain = Mixer::Gain(AudioGroup::SFX)};
}

std::unique_ptr<Asset> LoadClip(const std::string& name) {
    const std::filesystem::path file = Assets::PathOf(name + ".ogg");
    return std::filesystem::exists(file) ? std::make_unique<AudioClip>(file) : nullptr;
}

}  // namespace

std::unique_ptr<Voice> Voice::Start(const AudioClip& clip, float from, const VoiceSettings& settings) {
    const std::shared_ptr<AudioDevice>& device = Service<Output>().device;
    std::unique_ptr<Voice> voice;
    // A start at or past the end goes to a silent voice that is finished at once. This also keeps
    // a damaged file, whose length is 0, away from the decoder.
    if (device && from < clip.Length()) voice = device->NewVoice(clip, from);
    if (!voice) voice = std::make_unique<SilentVoice>(clip.Length(), from);
    voice->Apply(settings);
    return voice;
}

void PlaySound(const AudioClip* clip, float volume) {
    if (clip) Service<Output>().looseSounds.Start(*clip, Clamp01(volume), LooseSettings());
}

void Audio::RegisterClasses(Classes& classes) {
    classes.Add<AudioSource>();
    classes.AddAssetKind<AudioClip>(LoadClip);
}

bool Audio::OpenDevice() {
    const bool opened = (Service<Output>().device = AudioDevice::OpenDefault()) != nullptr;
    if (!opened) Log::Info("There is no audio device; the game will be silent.");
    return opened;
}

void Audio::Update() {
    Output& output = Service<Output>();
    output.looseSounds.Advance(LooseSettings());
    output.changed = std::exchange(output.changing, false);
}

bool Audio::ChangedThisFrame() {
    return Service<Output>().changed;
}

void Audio::NoteChange() {
    Service<Output>().changing = true;
}

void Audio::SetSuspended(bool suspended) {
    Output& output = Service<Output>();
    output.suspended = suspended;
    if (output.device) output.device->SetSuspended(suspended);
}

bool Audio::OpenLoopback() {
    return (Service<Output>().device = AudioDevice::OpenLoopback(LoopbackRate)) != nullptr;
}

std::vector<float> Audio::RenderLoopback(float seconds) {
    const Output& output = Service<Output>();
    // Left and right are separate floats: half a second makes 22050 pairs, or 44100 floats. They
    // stay zero without a device or while suspended.
    std::vector<float> samples(2 * static_cast<size_t>(RoundToInt(seconds * LoopbackRate)));
    if (output.device && !output.suspended) output.device->Render(samples);
    return samples;
}

}  // namespace afterhours
