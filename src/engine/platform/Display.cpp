/*
 * Keeps the player's display settings in one shared State and passes on to Window those that
 * change it. SetFullScreen goes through SetResolution, the one place that stores a resolution
 * together with the full-screen flag and reshapes the window. The frame rate and quality are only
 * stored here, for others to read.
 */
#include "engine/platform/Display.h"

#include <SDL.h>

#include <algorithm>
#include <tuple>

#include "engine/core/Enum.h"
#include "engine/core/Service.h"
#include "engine/platform/Window.h"

namespace afterhours::Display {
namespace {

constexpr int HighestQuality = 4;
// Any size can be scaled to the display, so these are offered even where the system lists only its own.
constexpr PixelSize CommonSizes[] = {{1280, 720}, {1600, 900}, {1920, 1080}, {2560, 1440}, {3840, 2160}};

struct State {
    PixelSize resolution;  // Zero until one is chosen.
    bool fullScreen = false;
    int targetFrameRate = 0;
    bool vSync = false;
    int quality = 3;
};

}  // namespace

DisplayMode NativeMode() {
    return Service<Window>().NativeMode();
}

std::vector<DisplayMode> Modes() {
    const DisplayMode native = NativeMode();
    std::vector<DisplayMode> modes = Service<Window>().SystemModes();
    modes.push_back(native);
    for (const PixelSize size : CommonSizes) modes.push_back({size.width, size.height, native.refreshRate});
    // On a 1920x1080 desktop this drops 2560x1440 and 3840x2160. The native mode itself passes, so
    // the list is never empty.
    std::erase_if(modes, [&](DisplayMode mode) { return mode.width > native.width || mode.height > native.height; });
    std::ranges::sort(modes, {},
                      [](DisplayMode mode) { return std::tuple(mode.width, mode.height, mode.refreshRate); });
    // Removes only equal neighbours, so it relies on the sort by all three fields. The same size
    // at 60 and at 144 Hz stays as two modes.
    modes.erase(std::unique(modes.begin(), modes.end()), modes.end());
    return modes;
}

PixelSize Size() {
    const State& state = Service<State>();
    const PixelSize window = Service<Window>().Size();
    if (!state.fullScreen) return window;
    // In a 1920x1080 window a chosen 1280x720 stays as it is, while 3840x2160 comes out as
    // 1920x1080.
    return {std::min(state.resolution.width, window.width), std::min(state.resolution.height, window.height)};
}

PixelSize RenderSize() {
    return FitPicture(Size());
}

void SetResolution(int width, int height, bool fullScreen) {
    State& state = Service<State>();
    const PixelSize size{width, height};
    // A size of zero or less changes nothing, not even the full-screen flag. A repeated request
    // must stop here, or Reshape would undo the player's own resizing.
    if (width <= 0 || height <= 0 || (size == state.resolution && fullScreen == state.fullScreen)) return;
    state.resolution = size;
    state.fullScreen = fullScreen;
    Service<Window>().Reshape(size, fullScreen);
}

std::optional<PixelSize> SizeSetByPlayer() {
    const State& state = Service<State>();
    // A size counts as the player's only in a window, and only once a resolution has been set for
    // it to differ from.
    if (state.fullScreen || state.resolution.width <= 0) return std::nullopt;
    return Service<Window>().SizeSetByPlayer();
}

void ForgetResolution() {
    Service<State>().resolution = {};
}

bool IsFullScreen() {
    return Service<State>().fullScreen;
}

void SetFullScreen(bool fullScreen) {
    const PixelSize chosen = Service<State>().resolution;
    // With nothing chosen yet the desktop's size is used, and SetResolution then stores it as the
    // chosen one.
    const PixelSize size = chosen.width > 0 ? chosen : PixelSize{NativeMode().width, NativeMode().height};
    SetResolution(size.width, size.height, fullScreen);
}

int TargetFrameRate() {
    return Service<State>().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    Service<State>().targetFrameRate = framesPerSecond;
}

bool IsVSyncOn() {
    return Service<State>().vSync;
}

void SetVSync(bool on) {
    Service<State>().vSync = on;
    Service<Window>().SetVSync(on);
}

int QualityLevel() {
    return Service<State>().quality;
}

void SetQualityLevel(int level) {
    // Out-of-range levels go to the nearest end: 7 becomes 4 and -1 becomes 0.
    Service<State>().quality = Clamp(level, 0, HighestQuality);
}

void AllowOrientations(const std::vector<Orientation>& orientations) {
    std::string names;  // SDL knows them by the same names.
    // Builds a list parted by spaces, such as "LandscapeLeft LandscapeRight ", in the caller's
    // order.
    for (const Orientation each : orientations) names.append(EnumName(each)).append(" ");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, names.c_str());
}

}  // namespace afterhours::Display
