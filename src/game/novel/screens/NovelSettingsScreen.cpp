/*
 * Opens the shared settings overlay and runs the volume, resolution and fullscreen controls of the
 * local canvas that stands in for it. The first frame loads the stored values into the controls,
 * subscribes to them and applies the values once. From then on each control's handler applies its
 * own change. Controls may be absent: the null checks let the rest work without them. ShowSettings
 * loads the overlay through GlobalSceneManager and turns to the local canvas only when there is no
 * such manager.
 */
#include "game/novel/screens/NovelSettingsScreen.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/IfPresent.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/settings/AudioManager.h"
#include "game/settings/ResolutionManager.h"
#include "game/shell/GlobalSceneManager.h"
#include "game/story/MusicManager.h"

namespace afterhours {
namespace {

// A living MusicManager takes the volume; AudioManager is set directly only when there is none.
// ApplySoundVolume makes the same choice.
void ApplyMusicVolume(float volume) {
    if (MusicManager::Instance) return MusicManager::Instance->SetMusicVolume(volume);
    AudioManager::SetMusicVolume(volume);
}

void ApplySoundVolume(float volume) {
    if (MusicManager::Instance) return MusicManager::Instance->SetSFXVolume(volume);
    AudioManager::SetSFXVolume(volume);
}

}  // namespace

void NovelSettingsScreen::Describe(Fields& fields) {
    fields("backToMainMenuFromSettingsButton", backToMainMenuFromSettingsButton);
    fields("musicVolumeSlider", musicVolumeSlider)("uiSoundVolumeSlider", uiSoundVolumeSlider);
    fields("musicVolumeText", musicVolumeText)("uiSoundVolumeText", uiSoundVolumeText);
    fields("resolutionDropdown", resolutionDropdown)("fullscreenToggle", fullscreenToggle);
    fields("showAllResolutionsToggle", showAllResolutionsToggle);
    fields.Action("ShowSettings", [this] { ShowSettings(); });
}

void NovelSettingsScreen::OnFirstFrame() {
    WhenClicked(backToMainMenuFromSettingsButton, this, [this] { Screens().ShowMainMenu(); });
    InitializeVolumeSlider(musicVolumeSlider, musicVolumeText, MUSIC_VOLUME_KEY, ApplyMusicVolume);
    InitializeVolumeSlider(uiSoundVolumeSlider, uiSoundVolumeText, UI_SOUND_VOLUME_KEY, ApplySoundVolume);
    InitializeResolutionUI();
}

void NovelSettingsScreen::ShowSettings() {
    // Must come before the canvas changes state, so that the state remembered is the one the
    // player came from. WasOpenedInPlay depends on it.
    Screens().RememberCurrentState();
    GlobalSceneManager* scenes = GlobalSceneManager::Instance;
    if (!scenes) {
        Log::Warning("[UIManager] GlobalSceneManager 不存在，回退到本地 settingsCanvas。");
        return ShowLegacySettingsCanvas();
    }
    if (scenes->IsSettingsLoaded()) return Log::Info("[UIManager] SettingsScene 已经加载，忽略重复打开请求。");
    // Tests and sets the flag in one step. Only OnOverlayLoaded clears it, so further requests are
    // dropped until the load calls back.
    if (std::exchange(isSettingsSceneLoading, true))
        return Log::Info("[UIManager] SettingsScene 正在加载，忽略重复打开请求。");
    scenes->LoadSettings(WhileAlive([this] { OnOverlayLoaded(); }));
}

void NovelSettingsScreen::OnOverlayLoaded() {
    // Cleared before the outcome is checked, so that a load that ended without the scene can be
    // asked for again.
    isSettingsSceneLoading = false;
    if (GlobalSceneManager::Instance->IsSettingsLoaded()) return Log::Info("[UIManager] SettingsScene 加载完成。");
    Log::Warning("[UIManager] SettingsScene 加载回调已执行，但场景未处于加载状态。");
}

void NovelSettingsScreen::ShowLegacySettingsCanvas() {
    Screens().SetCanvasState(UIState::Settings);
    SetActive(backToMainMenuFromSettingsButton, WasOpenedInPlay());
}

// The handler keeps the key as a view, so the caller must pass text that outlives the
// subscription, as the class constants do.
void NovelSettingsScreen::InitializeVolumeSlider(Slider* slider, Ref<Label> label, std::string_view key,
                                                 void (*apply)(float)) {
    if (!slider) return;
    // Captures copies, because the handler uses it after this method has returned. A volume of 0.5
    // is applied as it is and shown as "50%".
    const auto show = [label, apply](float volume) {
        apply(volume);
        SetText(label, Format("{0}%", RoundToInt(volume * 100)));
    };
    // A player with no stored volume gets 1, shown as "100%". Setting the slider silently keeps
    // loading from saving the value again, so the next line has to apply it by hand.
    slider->SetValueWithoutNotify(Preferences::GetFloat(key, 1));
    show(slider->Value());
    slider->onChanged.Subscribe(this, [show, key](float volume) {
        show(volume);
        Preferences::SetFloat(key, volume);
        Preferences::Save();
    });
}

// The flag goes first, for it decides which list the stored resolution is looked up in.
void NovelSettingsScreen::InitializeResolutionUI() {
    const bool showAll = Preferences::GetInt(SHOW_ALL_RESOLUTIONS_KEY) == 1;
    ResolutionManager::SetShowAllResolutions(showAll);
    PopulateResolutionDropdown();
    const auto [index, fullscreen] = ResolutionManager::LoadSettings();
    if (resolutionDropdown)
        resolutionDropdown->onChanged.Subscribe(this, &NovelSettingsScreen::OnResolutionDropdownChanged);
    if (fullscreenToggle) {
        fullscreenToggle->SetOnWithoutNotify(fullscreen);
        fullscreenToggle->onChanged.Subscribe(this, ResolutionManager::SetFullscreen);
    }
    if (showAllResolutionsToggle) {
        showAllResolutionsToggle->SetOnWithoutNotify(showAll);
        showAllResolutionsToggle->onChanged.Subscribe(this, &NovelSettingsScreen::OnShowAllResolutionsToggleChanged);
    }
    // The controls were filled without notifying, so nothing has applied the stored mode yet. This
    // also runs when none of the controls exist.
    ResolutionManager::ApplyResolution(index, fullscreen);
}

void NovelSettingsScreen::PopulateResolutionDropdown() {
    if (!resolutionDropdown) return;
    resolutionDropdown->SetOptions(ResolutionManager::GetResolutionDisplayNames());
    // The options have just been replaced, so the index is read afresh for the new list.
    resolutionDropdown->SetValueWithoutNotify(ResolutionManager::LoadSettings().index);
}

void NovelSettingsScreen::OnResolutionDropdownChanged(int index) const {
    // Without a toggle the stored fullscreen choice is kept.
    ResolutionManager::ApplyResolution(
        index, fullscreenToggle ? fullscreenToggle->IsOn() : ResolutionManager::LoadSettings().fullscreen);
}

void NovelSettingsScreen::OnShowAllResolutionsToggleChanged(bool showAll) {
    // Has to precede the refill, which asks ResolutionManager for the names. The handler itself
    // applies no resolution.
    ResolutionManager::SetShowAllResolutions(showAll);
    Preferences::SetInt(SHOW_ALL_RESOLUTIONS_KEY, showAll ? 1 : 0);
    Preferences::Save();
    PopulateResolutionDropdown();
}

std::string NovelSettingsScreen::GetCurrentResolutionInfo() {
    return ResolutionManager::GetDeviceInfo();
}

void NovelSettingsScreen::ApplyRecommendedResolution() {
    const auto offered = ResolutionManager::GetAvailableResolutions();
    const Resolution16_9 wanted = ResolutionManager::GetRecommendedResolution();
    const auto found =
        std::ranges::find_if(offered, [&](auto& each) { return each.HasSize(wanted.width, wanted.height); });
    // The recommended size may be absent from the list on offer; then the current resolution
    // stays.
    if (found == offered.end()) return;
    const int index = static_cast<int>(found - offered.begin());
    // The position in the offered list serves as the dropdown's index, so a match on the third
    // entry gives 2. It is set silently and applied by the direct call below, which runs the
    // handler once and works without a dropdown too.
    if (resolutionDropdown) resolutionDropdown->SetValueWithoutNotify(index);
    OnResolutionDropdownChanged(index);
}

}  // namespace afterhours
