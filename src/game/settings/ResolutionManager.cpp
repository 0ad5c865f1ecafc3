/*
 * Keeps the display's resolutions, frame rates and current choices in one shared `DisplayState`,
 * and carries a choice to the display, the stored preferences and the listeners. Functions that
 * need the lists go through `Listed`, which builds them on first use. An applied choice enters the
 * state first and its event is raised last, so a listener reads the new value. `LoadSettings` only
 * finds the stored resolution and makes it current; changing the screen is left to
 * `ApplyResolution`.
 */
#include "game/settings/ResolutionManager.h"

#include <algorithm>
#include <optional>

#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"

namespace afterhours {
namespace {

constexpr std::string_view ResolutionWidthKey = "ResolutionWidth";
constexpr std::string_view ResolutionHeightKey = "ResolutionHeight";
constexpr std::string_view ResolutionRefreshRateKey = "ResolutionRefreshRate";
constexpr std::string_view FullscreenKey = "Fullscreen";
constexpr std::string_view IsNativeKey = "IsNativeResolution";
constexpr std::string_view TargetFramerateKey = "TargetFramerate";

constexpr Resolution16_9 Hd{1280, 720, 60};
constexpr Resolution16_9 FullHd{1920, 1080, 60};
constexpr Resolution16_9 QuadHd{2560, 1440, 60};
constexpr Resolution16_9 UltraHd{3840, 2160, 60};
constexpr int SmallMemoryMegabytes = 3000;
constexpr int LargeMemoryMegabytes = 6000;

struct DisplayState {
    std::vector<Resolution16_9> availableResolutions;
    std::vector<FrameRateOption> availableFrameRates;
    Resolution16_9 currentResolution;
    FrameRateOption currentFrameRate;
    bool isInitialized = false;
    bool showAllResolutions = false;
    Event<Resolution16_9> onResolutionChanged;
    Event<bool> onFullscreenChanged;
    Event<FrameRateOption> onFrameRateChanged;
};

DisplayState& State() {
    return Service<DisplayState>();
}

DisplayState& Listed() {
    ResolutionManager::Initialize();
    return State();
}

// Compares width and height alone, so the first entry of that size is taken whatever its refresh
// rate.
std::optional<int> IndexOfSize(int width, int height) {
    const auto& list = Listed().availableResolutions;
    const auto found = std::ranges::find_if(list, [&](const auto& each) { return each.HasSize(width, height); });
    return found == list.end() ? std::nullopt : std::optional<int>(found - list.begin());
}

std::vector<std::string> DisplayNames(const auto& options) {
    std::vector<std::string> names;
    for (const auto& option : options) names.push_back(option.DisplayName());
    return names;
}

// The more pixels there are to fill, the less is spent on each.
int QualityLevelFor(const Resolution16_9& resolution) {
    // By pixel count: 2560 x 1440 gives 3,686,400, short of 3840 x 2160 but enough for level 2;
    // 1280 x 720 falls below 1920 x 1080 and gets level 4.
    if (resolution.PixelCount() >= UltraHd.PixelCount()) return 1;
    if (resolution.PixelCount() >= QuadHd.PixelCount()) return 2;
    return resolution.PixelCount() >= FullHd.PixelCount() ? 3 : 4;
}

void PaceFrames() {
    Display::SetVSync(false);
    // A rate of zero or less sets no target, so the one in force stays.
    if (const int rate = State().currentFrameRate.targetFrameRate; rate > 0) Display::SetTargetFrameRate(rate);
}

void Store(const Resolution16_9& resolution, bool fullscreen) {
    Preferences::SetInt(ResolutionWidthKey, resolution.width);
    Preferences::SetInt(ResolutionHeightKey, resolution.height);
    Preferences::SetInt(ResolutionRefreshRateKey, resolution.refreshRate);
    Preferences::SetInt(FullscreenKey, fullscreen ? 1 : 0);
    Preferences::SetInt(IsNativeKey, resolution.isNative ? 1 : 0);
    Preferences::Save();
}

}  // namespace

void ResolutionManager::Initialize(bool forceReinitialize) {
    DisplayState& state = State();
    if (state.isInitialized && !forceReinitialize) return;
    state.availableResolutions = ListResolutions(Display::NativeMode(), Display::Modes(), state.showAllResolutions);
    state.availableFrameRates = ListFrameRates(Display::NativeMode(), Display::Modes());
    // Set before `LoadFrameRateIndex`, which comes back here through `Listed`; with the flag still
    // false the two would call each other without end.
    state.isInitialized = true;
    LoadFrameRateIndex();
    PaceFrames();
}

// The flag is set first because the forced rebuild reads it. An index taken from the old list may
// name another resolution afterwards, so screens have to fetch the list again.
void ResolutionManager::SetShowAllResolutions(bool showAll) {
    State().showAllResolutions = showAll;
    Initialize(true);
}

std::vector<Resolution16_9> ResolutionManager::GetAvailableResolutions() {
    return Listed().availableResolutions;
}

std::vector<std::string> ResolutionManager::GetResolutionDisplayNames() {
    return DisplayNames(Listed().availableResolutions);
}

Resolution16_9 ResolutionManager::GetCurrentResolution() {
    return State().currentResolution;
}

Resolution16_9 ResolutionManager::GetRecommendedResolution() {
    const auto& list = Listed().availableResolutions;
    if (list.empty()) return FullHd;
    const int memory = Device::MemoryMegabytes();
    // A native first entry or ample memory settles it. Otherwise 2000 MB asks for 1280 x 720 and
    // 4000 MB for 1920 x 1080, and a size that is not listed falls back to the first entry as
    // well.
    if (list.front().isNative || memory >= LargeMemoryMegabytes) return list.front();
    const Resolution16_9 wanted = memory < SmallMemoryMegabytes ? Hd : FullHd;
    return list[IndexOfSize(wanted.width, wanted.height).value_or(0)];
}

ResolutionManager::SavedSettings ResolutionManager::LoadSettings() {
    const std::optional<int> index = IndexOfSize(Preferences::GetInt(ResolutionWidthKey, FullHd.width),
                                                 Preferences::GetInt(ResolutionHeightKey, FullHd.height));
    // A stored size that the list lacks yields index 0 but leaves the current resolution as it
    // was.
    if (index) State().currentResolution = State().availableResolutions[*index];
    return {index.value_or(0), Preferences::GetInt(FullscreenKey, 1) == 1};
}

void ResolutionManager::ApplyResolution(int index, bool fullscreen) {
    const auto& list = Listed().availableResolutions;
    if (index >= 0 && index < std::ssize(list)) ApplyResolution(list[index], fullscreen);
}

// Taken by value, so the option stays whole if a listener rebuilds the list meanwhile. A changed
// `fullscreen` is not announced here; `SetFullscreen` does that.
void ResolutionManager::ApplyResolution(Resolution16_9 resolution, bool fullscreen) {
    State().currentResolution = resolution;
    Display::SetResolution(resolution.width, resolution.height, fullscreen);
    Display::AllowOrientations({Orientation::LandscapeLeft, Orientation::LandscapeRight});
    Display::SetQualityLevel(QualityLevelFor(resolution));
    Store(resolution, fullscreen);
    PaceFrames();
    OnResolutionChanged().Raise(resolution);
}

void ResolutionManager::SetFullscreen(bool fullscreen) {
    // With a current resolution, the whole of it is applied again in the new mode, so
    // OnResolutionChanged is raised before OnFullscreenChanged. With none, only the mode is set
    // and stored, and the size preferences stay untouched.
    if (GetCurrentResolution().PixelCount() > 0) {
        ApplyResolution(GetCurrentResolution(), fullscreen);
    } else {
        Display::SetFullScreen(fullscreen);
        Preferences::SetInt(FullscreenKey, fullscreen ? 1 : 0);
        Preferences::Save();
    }
    OnFullscreenChanged().Raise(fullscreen);
}

std::vector<FrameRateOption> ResolutionManager::GetAvailableFrameRates() {
    return Listed().availableFrameRates;
}

std::vector<std::string> ResolutionManager::GetFrameRateDisplayNames() {
    return DisplayNames(Listed().availableFrameRates);
}

FrameRateOption ResolutionManager::GetCurrentFrameRate() {
    return State().currentFrameRate;
}

FrameRateOption ResolutionManager::GetRecommendedFrameRate() {
    // Needs a list with at least one rate, as does `LoadFrameRateIndex`, which steps back from its
    // end.
    return Listed().availableFrameRates.back();
}

int ResolutionManager::LoadFrameRateIndex() {
    const auto& list = Listed().availableFrameRates;
    // With 30 and 60 listed and 120 stored, nothing matches and index 1 is returned. The stored
    // 120 is left alone, so it counts again once the display offers it.
    auto chosen = std::ranges::find(list, Preferences::GetInt(TargetFramerateKey), &FrameRateOption::targetFrameRate);
    if (chosen == list.end()) --chosen;  // The highest is the recommended one.
    State().currentFrameRate = *chosen;
    return static_cast<int>(chosen - list.begin());
}

void ResolutionManager::ApplyFrameRate(int index) {
    const auto& list = Listed().availableFrameRates;
    if (index >= 0 && index < std::ssize(list)) ApplyFrameRate(list[index]);
}

void ResolutionManager::ApplyFrameRate(FrameRateOption option) {
    State().currentFrameRate = option;
    PaceFrames();
    Preferences::SetInt(TargetFramerateKey, option.targetFrameRate);
    Preferences::Save();
    OnFrameRateChanged().Raise(option);
}

bool ResolutionManager::IsNative16_9Device() {
    return Is16_9Ratio(Display::NativeMode().width, Display::NativeMode().height);
}

std::string ResolutionManager::GetDeviceInfo() {
    const std::size_t count = Listed().availableResolutions.size();
    const PixelSize size = Display::Size();
    // Sorted by length, so 1080 x 1920 held upright reads as 1920 x 1080 with a ratio of 1.778.
    // The pair refers to the fields of `size`, which therefore has to outlive it.
    const auto [shorter, longer] = std::minmax(size.width, size.height);
    return Join({"设备型号: " + Device::Model(), Format("当前分辨率: {0} x {1}", longer, shorter),
                 Format("当前宽高比: {0:F3}", static_cast<float>(longer) / static_cast<float>(shorter)),
                 Format("是否16:9: {0}", Is16_9Ratio(longer, shorter) ? "是" : "否"),
                 Format("支持的16:9分辨率数量: {0}", count), Format("当前目标帧率: {0}", Display::TargetFrameRate())},
                "\n");
}

Event<Resolution16_9>& ResolutionManager::OnResolutionChanged() {
    return State().onResolutionChanged;
}

Event<bool>& ResolutionManager::OnFullscreenChanged() {
    return State().onFullscreenChanged;
}

Event<FrameRateOption>& ResolutionManager::OnFrameRateChanged() {
    return State().onFrameRateChanged;
}

}  // namespace afterhours
