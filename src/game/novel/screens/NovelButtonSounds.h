#pragma once

#include <vector>

#include "game/novel/screens/NovelScreen.h"

namespace afterhours {

class AudioClip;
class AudioSource;
class Button;

struct ButtonSoundConfig {
    void Describe(Fields& fields);

    Ref<Button> targetButton{};
    Ref<AudioClip> clickSound{};
    Ref<AudioClip> hoverSound{};
    bool useDefaultSounds = true;
    float clickVolume = 1;
    float hoverVolume = 0.5f;
    bool enableHoverSound = true;
    bool enableClickSound = true;
};

// Gives buttons click and hover sounds in place of their own, on one source that the effects volume governs.
class NovelButtonSounds final : public NovelScreen {
public:
    // For buttons made at run time. Without either clip it takes the default ones; without the manager it does nothing.
    static void AddSoundToButton(Button* button, AudioClip* clickSound = nullptr, AudioClip* hoverSound = nullptr,
                                 float clickVolume = 1, float hoverVolume = 0.5f);

    void Describe(Fields& fields) override;
    void OnCreated() override;

    // Replaces an earlier set-up of the same button.
    void SetupButtonSound(const ButtonSoundConfig& config);
    void PlayUISound(const AudioClip* clip, float volume);
    void SetUIVolume(float volume);
    void SetUISoundEnabled(bool enabled);

private:
    Ref<AudioSource> uiAudioSource;
    std::vector<ButtonSoundConfig> buttonSoundConfigs;
    Ref<AudioClip> defaultClickSound;
    Ref<AudioClip> defaultHoverSound;
};

}  // namespace afterhours
