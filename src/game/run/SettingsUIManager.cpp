/*
 * Runs the settings overlay: display, frame rate and volume controls, version text, and the way
 * back to the main menu. Setup reads each stored setting, shows it without notifying, applies it
 * and then subscribes for changes. Returning to the menu goes through an optional confirmation and
 * then either the older canvas flow or the scene flow, with fallbacks when a manager is absent.
 * The buttons are locked at the start of a return and unlocked again where this scene may stay.
 */
#include "game/run/SettingsUIManager.h"

#include "engine/platform/Display.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/IfPresent.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/run/GameFlowManager.h"
#include "game/settings/GameSettingsService.h"
#include "game/settings/ResolutionManager.h"
#include "game/settings/VersionConfig.h"
#include "game/shell/CanvasMenuFlow.h"
#include "game/shell/GlobalSceneManager.h"

namespace afterhours {

void SettingsUIManager::Describe(Fields& fields) {
    UIManagerBase::Describe(fields);
    fields("resolutionDropdown", resolutionDropdown)("frameRateDropdown", frameRateDropdown);
    fields("fullscreenToggle", fullscreenToggle);
    fields("masterVolumeSlider", masterVolumeSlider)("masterVolumeValueText", masterVolumeValueText);
    fields("musicVolumeSlider", musicVolumeSlider)("musicVolumeValueText", musicVolumeValueText);
    fields("sfxVolumeSlider", sfxVolumeSlider)("sfxVolumeValueText", sfxVolumeValueText);
    fields("closeButton", closeButton)("returnToMenuButton", returnToMenuButton)("returnToMenuMode", returnToMenuMode);
    fields("unloadSettingsSceneAfterLegacyReturn", unloadSettingsSceneAfterLegacyReturn);
    fields("confirmPanel", confirmPanel)("confirmButton", confirmButton)("cancelButton", cancelButton);
    fields("versionConfig", versionConfig)("versionInfoText", versionInfoText);
}

void SettingsUIManager::Initialize() {
    InitializeDisplaySettings();
    InitializeSliders();
    BindButton(closeButton, [this] { OnCloseClicked(); });
    BindButton(returnToMenuButton, [this] { OnReturnToMenuClicked(); });
    BindButton(confirmButton, [this] { OnConfirmReturnClicked(); });
    BindButton(cancelButton, [this] { OnCancelReturnClicked(); });
    SetActive(confirmPanel, false);
    // Judged once at setup, so the button does not follow a later change of scene.
    UpdateReturnToMenuButtonVisibility();
    RefreshVersionInfo();
}

void SettingsUIManager::InitializeDisplaySettings() {
    const auto [resolutionIndex, fullscreen] = ResolutionManager::LoadSettings();
    // The controls are optional. The stored resolution is applied inside the dropdown's setup, so
    // without a dropdown this screen leaves the resolution as it is.
    if (resolutionDropdown) SetupResolutionDropdown(resolutionIndex, fullscreen);
    if (frameRateDropdown) SetupFrameRateDropdown();
    if (fullscreenToggle) SetupFullscreenToggle(fullscreen);
}

void SettingsUIManager::SetupResolutionDropdown(int index, bool fullscreen) {
    resolutionDropdown->SetOptions(ResolutionManager::GetResolutionDisplayNames());
    // The value is set quietly and applied by hand below, and the handler is attached last, so
    // that setting up does not pass for a choice by the player.
    resolutionDropdown->SetValueWithoutNotify(index);
    ResolutionManager::ApplyResolution(index, fullscreen);
    resolutionDropdown->onChanged.Subscribe(this, [this](int chosen) {
        // Also the size that the window had before the player dragged its edge.
        Display::ForgetResolution();
        // The toggle is read at the moment of the choice, not at setup, since the player may have
        // switched it meanwhile. Without a toggle, the display's present state is kept.
        ResolutionManager::ApplyResolution(chosen,
                                           fullscreenToggle ? fullscreenToggle->IsOn() : Display::IsFullScreen());
    });
    ShowWindowSize();
}

void SettingsUIManager::OnUpdate() {
    // Checked here because ShowWindowSize uses the dropdown without a check.
    if (resolutionDropdown) ShowWindowSize();
}

// A window that the player has resized is at none of the listed sizes, and the list says what it is instead.
void SettingsUIManager::ShowWindowSize() {
    const std::optional<PixelSize> size = Display::SizeSetByPlayer();
    // Stores the new size and compares it with the old one, so the list is touched only on a
    // change. A window dragged from 1000 x 700 to 1010 x 700 updates it once, and later frames
    // return here.
    if (size == std::exchange(shownSizeSetByPlayer, size)) return;
    if (size) return resolutionDropdown->ShowUnlisted(Format("{0} x {1}", size->width, size->height));
    // Reached when the player's own size is gone, for example after a pick from the list. The
    // stored entry is shown again.
    resolutionDropdown->SetValueWithoutNotify(ResolutionManager::LoadSettings().index);
}

void SettingsUIManager::SetupFrameRateDropdown() {
    const int index = ResolutionManager::LoadFrameRateIndex();
    frameRateDropdown->SetOptions(ResolutionManager::GetFrameRateDisplayNames());
    frameRateDropdown->SetValueWithoutNotify(index);
    // Applied directly, since the quiet set above triggers nothing.
    ResolutionManager::ApplyFrameRate(index);
    frameRateDropdown->onChanged.Subscribe(this, [](int chosen) { ResolutionManager::ApplyFrameRate(chosen); });
}

void SettingsUIManager::SetupFullscreenToggle(bool fullscreen) {
    fullscreenToggle->SetOnWithoutNotify(fullscreen);
    fullscreenToggle->onChanged.Subscribe(this, ResolutionManager::SetFullscreen);
}

void SettingsUIManager::InitializeSliders() {
    SetupSlider(masterVolumeSlider, GameSettingsService::MasterVolumeParam, masterVolumeValueText);
    SetupSlider(musicVolumeSlider, GameSettingsService::MusicVolumeParam, musicVolumeValueText);
    SetupSlider(sfxVolumeSlider, GameSettingsService::SfxVolumeParam, sfxVolumeValueText);
}

// Sets up one volume slider with its label. A missing slider leaves both the label and the volume
// untouched. The handler keeps parameterName as a view, so the name passed in must live as long as
// the subscription.
void SettingsUIManager::SetupSlider(Slider* slider, std::string_view parameterName, Ref<Label> valueText) {
    if (!slider) return;
    const float stored = GameSettingsService::LoadVolume(parameterName, slider->Value());
    // Quiet, so that showing the stored volume does not save it again.
    slider->SetValueWithoutNotify(stored);
    GameSettingsService::ApplyVolume(parameterName, stored);
    UpdateVolumeText(valueText, stored);
    slider->onChanged.Subscribe(this, [parameterName, valueText](float volume) {
        GameSettingsService::SaveAndApplyVolume(parameterName, volume, true);
        UpdateVolumeText(valueText, volume);
    });
}

void SettingsUIManager::UpdateVolumeText(Label* label, float volume) {
    // Clamped before scaling: 0.456 reads 46%, and 1.3 reads 100%.
    SetText(label, Format("{0}%", RoundToInt(Clamp01(volume) * 100)));
}

void SettingsUIManager::RefreshVersionInfo() {
    if (versionConfig) SetText(versionInfoText, versionConfig->FullVersionInfo());
}

void SettingsUIManager::OnCloseClicked() {
    // Put away first, so that an open question does not outlast the overlay it belongs to.
    SetActive(confirmPanel, false);
    CloseThisOverlay();
}

void SettingsUIManager::UpdateReturnToMenuButtonVisibility() {
    const CanvasMenuFlow* legacy = FindFirst<CanvasMenuFlow>();
    const GlobalSceneManager* scenes = GlobalSceneManager::Instance;
    // If the older flow exists, it alone decides. Otherwise the menu counts as showing when its
    // scene is found. With neither manager the answer is no, and the button stays visible.
    const bool isAtMenu = legacy ? legacy->IsAtMainMenu() : scenes && Scenes::Find(scenes->MainMenuSceneName());
    SetActive(returnToMenuButton, !isAtMenu);
}

void SettingsUIManager::OnReturnToMenuClicked() {
    // With no confirmation panel assigned, the return begins at once.
    if (!confirmPanel) return RequestReturnToMainMenu();
    SetActive(confirmPanel, true);
}

void SettingsUIManager::OnConfirmReturnClicked() {
    SetActive(confirmPanel, false);
    RequestReturnToMainMenu();
}

void SettingsUIManager::OnCancelReturnClicked() {
    SetActive(confirmPanel, false);
}

// Includes the close and cancel buttons, so that the overlay cannot be dismissed halfway through a
// return.
void SettingsUIManager::SetReturnButtonsInteractable(bool interactable) {
    for (Button* button : {returnToMenuButton, confirmButton, cancelButton, closeButton}) {
        SetInteractable(button, interactable);
    }
}

// The buttons stay locked for as long as the return takes, which usually ends with this scene.
void SettingsUIManager::RequestReturnToMainMenu() {
    // Locked before either route starts, so a second click cannot ask for another return.
    SetReturnButtonsInteractable(false);
    if (ShouldUseLegacyUIManagerFlow()) return ReturnToMainMenuWithLegacyUIManager();
    ReturnToMainMenuWithSceneFlow();
}

bool SettingsUIManager::ShouldUseLegacyUIManagerFlow() const {
    using enum ReturnToMenuCompatibilityMode;
    // A mode set by hand settles it: LegacyUIManager means yes, any other means no. Auto uses the
    // older flow only if one exists and is away from its menu.
    if (returnToMenuMode != Auto) return returnToMenuMode == LegacyUIManager;
    const CanvasMenuFlow* legacy = FindFirst<CanvasMenuFlow>();
    return legacy && !legacy->IsAtMainMenu();
}

void SettingsUIManager::ReturnToMainMenuWithLegacyUIManager() {
    CanvasMenuFlow* legacy = FindFirst<CanvasMenuFlow>();
    if (!legacy) {
        Log::Warning("[SettingsUIManager] 已选择旧 UIManager 流程，但 UIManager.Instance 为空，回退到场景流程。");
        // The setting can ask for the older flow where there is none. The scene flow then takes
        // over, with the buttons still locked.
        return ReturnToMainMenuWithSceneFlow();
    }
    Log::Info("[SettingsUIManager] 使用旧 UIManager 画布流程返回主菜单。");
    legacy->ReturnToMainMenu();
    // The overlay closes only if the option is set and there is a GlobalSceneManager. In the other
    // cases it stays open, so the buttons have to work again.
    if (unloadSettingsSceneAfterLegacyReturn && GlobalSceneManager::Instance) return CloseThisOverlay();
    SetReturnButtonsInteractable(true);
}

void SettingsUIManager::ReturnToMainMenuWithSceneFlow() {
    // Tried in order: the flow manager, the scene manager, the older canvas flow. The first two
    // return with the buttons locked, because the change of scene is expected to take this overlay
    // along.
    if (GameFlowManager* flow = GameFlowManager::Instance) {
        Log::Info("[SettingsUIManager] 使用 GameFlowManager 返回主菜单。");
        return flow->ReturnToMainMenu();
    }
    if (GlobalSceneManager* scenes = GlobalSceneManager::Instance) {
        Log::Warning("[SettingsUIManager] GameFlowManager.Instance 为空，使用 GlobalSceneManager 直接返回主菜单。");
        return scenes->LoadMainMenu();
    }
    if (CanvasMenuFlow* legacy = FindFirst<CanvasMenuFlow>()) {
        Log::Warning("[SettingsUIManager] GameFlowManager 与 GlobalSceneManager 均为空，回退旧 UIManager。");
        legacy->ReturnToMainMenu();
    } else {
        Log::Error("[SettingsUIManager] 无法返回主菜单：GameFlowManager、GlobalSceneManager、UIManager 均为空。");
    }
    // Reached through the older flow or when no route was found. Neither closes the overlay here,
    // so the player needs the buttons back.
    SetReturnButtonsInteractable(true);
}

}  // namespace afterhours
