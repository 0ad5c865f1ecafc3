/*
 * Declares the settings overlay, which holds references to the controls in its scene and keeps
 * little state beside them. It claims the singleton on creation. Setup is split by kind of
 * control, with separate private methods for the display options, the sliders and the version
 * text. Leaving for the main menu has its own confirm and cancel handlers and two routes, one by
 * scenes and one by the legacy UI manager.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Display.h"
#include "game/shell/UIManagerBase.h"

namespace afterhours {

// Forward declarations are enough here because the class holds these types only by Ref or pointer.
class Dropdown;
class Label;
class Slider;
class Toggle;
class VersionConfig;

// The settings overlay of both games. Every change takes effect and is stored at once.
class SettingsUIManager final : public UIManagerBase, public Singleton<SettingsUIManager> {
public:
    // How it returns to the menu: by the second game's scenes, by the base game's canvases, or by whichever is in play.
    enum class ReturnToMenuCompatibilityMode { Auto, SceneFlow, LegacyUIManager };

    void Describe(Fields& fields) override;
    void OnCreated() override { ClaimInstance(); }
    void OnUpdate() override;
    std::string GetSceneName() const override { return "SettingsScene"; }

private:
    void Initialize() override;
    void InitializeDisplaySettings();
    void SetupResolutionDropdown(int index, bool fullscreen);
    void ShowWindowSize();
    void SetupFrameRateDropdown();
    void SetupFullscreenToggle(bool fullscreen);
    void InitializeSliders();
    void SetupSlider(Slider* slider, std::string_view parameterName, Ref<Label> valueText);
    // Being static, it depends on its two arguments alone and cannot reach the singleton's fields.
    static void UpdateVolumeText(Label* label, float volume);
    void RefreshVersionInfo();

    void OnCloseClicked();
    void OnReturnToMenuClicked();
    void OnConfirmReturnClicked();
    void OnCancelReturnClicked();
    void UpdateReturnToMenuButtonVisibility();
    void SetReturnButtonsInteractable(bool interactable);
    void RequestReturnToMainMenu();
    bool ShouldUseLegacyUIManagerFlow() const;
    void ReturnToMainMenuWithLegacyUIManager();
    void ReturnToMainMenuWithSceneFlow();

    Ref<Dropdown> resolutionDropdown;
    // Empty is a state of its own, so having no size from the player is never confused with a real
    // size.
    std::optional<PixelSize> shownSizeSetByPlayer;
    Ref<Dropdown> frameRateDropdown;
    Ref<Toggle> fullscreenToggle;
    Ref<Slider> masterVolumeSlider;
    Ref<Slider> musicVolumeSlider;
    Ref<Slider> sfxVolumeSlider;
    Ref<Label> masterVolumeValueText;
    Ref<Label> musicVolumeValueText;
    Ref<Label> sfxVolumeValueText;

    Ref<Button> closeButton;
    Ref<Button> returnToMenuButton;
    ReturnToMenuCompatibilityMode returnToMenuMode = ReturnToMenuCompatibilityMode::Auto;
    bool unloadSettingsSceneAfterLegacyReturn = true;
    Ref<SceneObject> confirmPanel;
    Ref<Button> confirmButton;
    Ref<Button> cancelButton;

    Ref<VersionConfig> versionConfig;
    Ref<Label> versionInfoText;
};

}  // namespace afterhours
