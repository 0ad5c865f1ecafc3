/*
 * Builds the lists of resolutions and frame rates that can be offered, from the native mode and
 * the modes the display reports. Sizes are first turned to landscape, then filtered, stripped of
 * duplicates and sorted. Nothing is stored, so an index into a list holds only for the same
 * inputs.
 */
#include "game/settings/DisplayOptions.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Format.h"

namespace afterhours {
namespace {

constexpr float WideRatio = 16.f / 9;
// Lets through 1366 x 768, whose ratio is about 1.7786 against 1.7778, but not 1920 x 1200 at 1.6.
constexpr float RatioTolerance = 0.02f;
constexpr int NarrowestWidth = 854;
constexpr int ShowAllRefreshRate = 30;
constexpr int CommonRefreshRate = 60;

constexpr std::array<DisplayMode, 8> StandardSizes{
    {{3840, 2160}, {2560, 1440}, {1920, 1080}, {1600, 900}, {1366, 768}, {1280, 720}, {1024, 576}, {854, 480}}};
constexpr std::array FrameRateCandidates{30, 45, 60, 90, 120, 144, 165, 240};

// A portrait mode of 1080 x 1920 becomes 1920 x 1080.
Resolution16_9 Landscape(DisplayMode mode, bool isNative = false) {
    return {std::max(mode.width, mode.height), std::min(mode.width, mode.height), mode.refreshRate, isNative};
}

bool IsWide(const Resolution16_9& size) {
    return Is16_9Ratio(size.width, size.height);
}

bool IsOffered(const Resolution16_9& size, bool showAll) {
    return showAll ? size.refreshRate == ShowAllRefreshRate : size.width >= NarrowestWidth && IsWide(size);
}

// Refresh rates are ignored and the first entry wins, so the native size, added first, keeps its
// mark.
void AddOnce(std::vector<Resolution16_9>& list, const Resolution16_9& size) {
    const auto isSame = [&](const Resolution16_9& each) { return each.HasSize(size.width, size.height); };
    if (std::ranges::none_of(list, isSame)) list.push_back(size);
}

}  // namespace

std::string Resolution16_9::DisplayName() const {
    return Format("{0} x {1}{2}", width, height, isNative ? " (Native)" : "");
}

std::string FrameRateOption::DisplayName() const {
    return Format("{0} FPS", targetFrameRate);
}

bool Is16_9Ratio(int width, int height) {
    return std::abs(static_cast<float>(width) / static_cast<float>(height) - WideRatio) <= RatioTolerance;
}

std::vector<Resolution16_9> ListResolutions(DisplayMode native, const std::vector<DisplayMode>& modes, bool showAll) {
    std::vector<Resolution16_9> list;
    // A native size of another shape gets no native entry, even with `showAll`.
    if (IsWide(Landscape(native))) list.push_back(Landscape(native, true));
    for (const DisplayMode& mode : modes) {
        if (IsOffered(Landscape(mode), showAll)) AddOnce(list, Landscape(mode));
    }
    if (!showAll) {
        for (const DisplayMode& size : StandardSizes) AddOnce(list, Landscape(size));
    }
    // Pairs compare the native flag first and the pixel count second, both descending.
    std::ranges::stable_sort(list, std::greater(),
                             [](const Resolution16_9& each) { return std::pair(each.isNative, each.PixelCount()); });
    return list;
}

std::vector<FrameRateOption> ListFrameRates(DisplayMode native, const std::vector<DisplayMode>& modes) {
    // Starting from 60 keeps 30, 45 and 60 on offer. A highest rate of 75 adds nothing more, while
    // 144 adds 90, 120 and 144.
    int highest = std::max(CommonRefreshRate, native.refreshRate);
    for (const DisplayMode& mode : modes) highest = std::max(highest, mode.refreshRate);
    std::vector<FrameRateOption> list;
    for (const int rate : FrameRateCandidates) {
        if (rate <= highest) list.push_back({rate});
    }
    return list;
}

}  // namespace afterhours
