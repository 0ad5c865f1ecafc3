/*
 * Attaches click and hover sounds to buttons, both those configured in the scene and those passed
 * to AddSoundToButton at run time. Either way SetupButtonSound subscribes handlers that end in
 * PlayUISound, and all of them share one audio source.
 */
#include "game/novel/screens/NovelButtonSounds.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "game/settings/AudioManager.h"

namespace afterhours {

void ButtonSoundConfig::Describe(Fields& fields) {
    fields("targetButton", targetButton)("clickSound", clickSound)("hoverSound", hoverSound);
    fields("useDefaultSounds", useDefaultSounds)("clickVolume", clickVolume)("hoverVolume", hoverVolume);
    fields("enableHoverSound", enableHoverSound)("enableClickSound", enableClickSound);
}

void NovelButtonSounds::AddSoundToButton(Button* button, AudioClip* clickSound, AudioClip* hoverSound,
                                         float clickVolume, float hoverVolume) {
    auto* sounds = UIManager::Find<NovelButtonSounds>();
    if (sounds)
        sounds->SetupButtonSound(
            {button, clickSound, hoverSound, !clickSound && !hoverSound, clickVolume, hoverVolume});
}

void NovelButtonSounds::Describe(Fields& fields) {
    fields("uiAudioSource", uiAudioSource)("buttonSoundConfigs", buttonSoundConfigs);
    fields("defaultClickSound", defaultClickSound)("defaultHoverSound", defaultHoverSound);
}

void NovelButtonSounds::OnCreated() {
    // A source assigned in the scene is kept; otherwise the owner's own is used or added.
    if (!uiAudioSource) uiAudioSource = &Owner().GetOrAdd<AudioSource>();
    AudioManager::RouteSourceToSFXGroup(uiAudioSource);
    for (const ButtonSoundConfig& config : buttonSoundConfigs) SetupButtonSound(config);
}

void NovelButtonSounds::SetupButtonSound(const ButtonSoundConfig& config) {
    Button* button = config.targetButton;
    if (!button) return;
    auto& onEnter = button->Owner().GetOrAdd<EventTrigger>().onEnter;
    // The button's built-in sounds are cleared, or they would play along with the ones subscribed
    // here.
    button->clickSound = button->hoverSound = nullptr;
    // Without these two calls, setting up the same button again would play each sound twice.
    button->onClick.Unsubscribe(this);
    onEnter.Unsubscribe(this);
    const auto player = [this](Ref<AudioClip> clip, float volume) {
        // The generic parameters let the same handler fit both events, whatever arguments they
        // pass. Clip and volume are copied, as the config may not outlive this call.
        return [this, clip, volume](const auto&...) { PlayUISound(clip, volume); };
    };
    if (config.enableClickSound)
        button->onClick.Subscribe(
            this, player(config.useDefaultSounds ? defaultClickSound : config.clickSound, config.clickVolume));
    if (config.enableHoverSound)
        onEnter.Subscribe(this,
                          player(config.useDefaultSounds ? defaultHoverSound : config.hoverSound, config.hoverVolume));
}

void NovelButtonSounds::PlayUISound(const AudioClip* clip, float volume) {
    if (!clip) return;
    // Set before each sound because the source is shared: a hover at 0.5 would otherwise leave the
    // next click at half volume.
    SetUIVolume(volume);
    uiAudioSource->PlayOneShot(clip);
}

void NovelButtonSounds::SetUIVolume(float volume) {
    uiAudioSource->volume = Clamp01(volume);
}

void NovelButtonSounds::SetUISoundEnabled(bool enabled) {
    uiAudioSource->SetEnabled(enabled);
}

}  // namespace afterhours
