#pragma once

#include <AL/alc.h>

#include <memory>
#include <span>

namespace afterhours {

class AudioClip;
class Voice;

// An open OpenAL device with its context; private to this folder. Its voices keep it alive.
class AudioDevice : public std::enable_shared_from_this<AudioDevice> {
public:
    // Both give none on failure.
    static std::shared_ptr<AudioDevice> OpenDefault();
    static std::shared_ptr<AudioDevice> OpenLoopback(int sampleRate);

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    // None if the device has no voice left.
    std::unique_ptr<Voice> NewVoice(const AudioClip& clip, float from);
    void SetSuspended(bool suspended);
    // Of a loopback device only.
    void Render(std::span<float> stereoSamples);

private:
    static std::shared_ptr<AudioDevice> Adopt(ALCdevice* device, const ALCint* attributes);

    AudioDevice() = default;

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool isLoopback = false;
};

}  // namespace afterhours
