#pragma once

#include <string>
#include <string_view>

#include "game/novel/screens/NovelScreen.h"

namespace afterhours {

class Button;
class Dropdown;
class Label;
class Slider;
class Toggle;

// Opens the settings overlay that both games share. Without the scene manager it falls back on a canvas of its own,
// whose two volumes are the visual novel's alone.
class NovelSettingsScreen final : public NovelScreen {
public:
    static constexpr std::string_view MUSIC_VOLUME_KEY = "MusicVolume";
    static constexpr std::string_view UI_SOUND_VOLUME_KEY = "UISoundVolume";
    static constexpr std::string_view SHOW_ALL_RESOLUTIONS_KEY = "ShowAllResolutions";

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void ShowSettings();
    void ShowLegacySettingsCanvas();
    void ApplyRecommendedResolution();
    static std::string GetCurrentResolutionInfo();

private:
    void OnOverlayLoaded();
    void InitializeVolumeSlider(Slider* slider, Ref<Label> label, std::string_view key, void (*apply)(float));
    void InitializeResolutionUI();
    void PopulateResolutionDropdown();
    void OnResolutionDropdownChanged(int index) const;
    void OnShowAllResolutionsToggleChanged(bool showAll);

    Ref<Button> backToMainMenuFromSettingsButton;
    Ref<Slider> musicVolumeSlider;
    Ref<Slider> uiSoundVolumeSlider;
    Ref<Label> musicVolumeText;
    Ref<Label> uiSoundVolumeText;
    Ref<Dropdown> resolutionDropdown;
    Ref<Toggle> fullscreenToggle;
    Ref<Toggle> showAllResolutionsToggle;

    bool isSettingsSceneLoading = false;
};

}  // namespace afterhours
