#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/settings/DisplayOptions.h"

namespace afterhours {

// Offers the resolutions and frame rates of this display, applies the player's choice and stores it. Screens speak of
// an option by its index; one outside the list is ignored.
namespace ResolutionManager {

struct SavedSettings {
    int index = 0;
    bool fullscreen = true;
};

// Builds the lists and sets the stored frame rate. Whatever needs the lists calls it.
void Initialize(bool forceReinitialize = false);
void SetShowAllResolutions(bool showAll);

std::vector<Resolution16_9> GetAvailableResolutions();
std::vector<std::string> GetResolutionDisplayNames();
Resolution16_9 GetCurrentResolution();
Resolution16_9 GetRecommendedResolution();
SavedSettings LoadSettings();
void ApplyResolution(int index, bool fullscreen);
void ApplyResolution(Resolution16_9 resolution, bool fullscreen);
void SetFullscreen(bool fullscreen);

std::vector<FrameRateOption> GetAvailableFrameRates();
std::vector<std::string> GetFrameRateDisplayNames();
FrameRateOption GetCurrentFrameRate();
FrameRateOption GetRecommendedFrameRate();
int LoadFrameRateIndex();
void ApplyFrameRate(int index);
void ApplyFrameRate(FrameRateOption option);

bool IsNative16_9Device();
std::string GetDeviceInfo();

Event<Resolution16_9>& OnResolutionChanged();
Event<bool>& OnFullscreenChanged();
Event<FrameRateOption>& OnFrameRateChanged();

}  // namespace ResolutionManager

}  // namespace afterhours
