#pragma once

#include <memory>
#include <vector>

namespace afterhours {

class AudioClip;

struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;

    bool operator==(const VoiceSettings&) const = default;
};

// One playing of a clip; destroying it cuts the sound. Game code uses AudioSource instead.
class Voice {
public:
    static std::unique_ptr<Voice> Start(const AudioClip& clip, float from, const VoiceSettings& settings);

    virtual ~Voice() = default;

    virtual void Apply(const VoiceSettings& settings) = 0;
    // Once a frame.
    virtual void Advance() = 0;
    virtual bool IsFinished() const = 0;
    // In seconds of the clip.
    virtual float Position() const = 0;
};

// Sounds that overlap, each played once at a volume of its own on top of shared settings.
class OneShots {
public:
    void Start(const AudioClip& clip, float volume, const VoiceSettings& shared);
    void Apply(const VoiceSettings& shared);
    void Advance(const VoiceSettings& shared);
    void Stop() { shots.clear(); }
    bool IsEmpty() const { return shots.empty(); }

private:
    struct Shot {
        std::unique_ptr<Voice> voice;
        float volume;
    };

    std::vector<Shot> shots;
};

}  // namespace afterhours
