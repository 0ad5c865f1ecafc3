/*
 * Opens an OpenAL device, the default one or a loopback one that renders into memory, and makes
 * streamed voices on it. Both kinds pass through Adopt, which creates the context and makes it
 * current. Each voice gets a shared pointer to the device, so the device closes only after its
 * voices are gone.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/StreamedVoice.h"
#include "engine/platform/SystemLog.h"

namespace afterhours {

std::shared_ptr<AudioDevice> AudioDevice::Adopt(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    // Owned from here on, so that the device is closed even if its context fails.
    std::shared_ptr<AudioDevice> opened(new AudioDevice);
    opened->device = device;
    opened->context = alcCreateContext(device, attributes);
    return opened->context && alcMakeContextCurrent(opened->context) ? opened : nullptr;
}

std::shared_ptr<AudioDevice> AudioDevice::OpenDefault() {
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    const MutedErrorOutput muted;  // Each sound system that is tried in vain prints a page of complaints.
    return Adopt(alcOpenDevice(nullptr), attributes);
}

std::shared_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate) {
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    std::shared_ptr<AudioDevice> opened = Adopt(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
    if (opened) opened->isLoopback = true;
    return opened;
}

AudioDevice::~AudioDevice() {
    // A current context cannot be destroyed. When a new device replaces this one, the new context
    // is already current and must stay so.
    if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
}

std::unique_ptr<Voice> AudioDevice::NewVoice(const AudioClip& clip, float from) {
    VorbisReader reader(clip.File());
    if (from > 0) reader.Seek(from);
    ALuint source = 0;
    alGenSources(1, &source);
    return source ? std::make_unique<StreamedVoice>(shared_from_this(), source, std::move(reader)) : nullptr;
}

void AudioDevice::SetSuspended(bool suspended) {
    if (!isLoopback) (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device);
}

void AudioDevice::Render(std::span<float> stereoSamples) {
    // OpenAL counts left and right together as one sample, hence half the floats.
    if (isLoopback) alcRenderSamplesSOFT(device, stereoSamples.data(), static_cast<ALCsizei>(stereoSamples.size() / 2));
}

}  // namespace afterhours
