#pragma once

#include <optional>
#include <vector>

namespace afterhours {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

// Measured from the bottom left.
struct PixelRect {
    int left = 0;
    int bottom = 0;
    PixelSize size;
};

struct DisplayMode {
    int width = 0;
    int height = 0;
    int refreshRate = 60;

    bool operator==(const DisplayMode&) const = default;
};

enum class Orientation { LandscapeLeft, LandscapeRight, Portrait, PortraitUpsideDown };

// The screen and the game's place on it. The picture is always 16:9, with bars where the window is not.
namespace Display {

// The desktop's own mode. Full screen never changes it: a smaller resolution is scaled up.
DisplayMode NativeMode();
// From the smallest to the largest.
std::vector<DisplayMode> Modes();

// The size of the window, or in full screen the chosen resolution.
PixelSize Size();
// The pixels that a frame is drawn with.
PixelSize RenderSize();
// Never larger than the display. Asking again for the same leaves a window as the player has sized it.
void SetResolution(int width, int height, bool fullScreen);
// The size of a window that the player has resized since the last resolution was set, in the units of resolutions.
std::optional<PixelSize> SizeSetByPlayer();
// The next SetResolution resizes the window even if it asks for the same as before.
void ForgetResolution();
bool IsFullScreen();
void SetFullScreen(bool fullScreen);

// 0 or less follows the display's refresh rate.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
bool IsVSyncOn();
void SetVSync(bool on);

// From 0 to 4. Below 2, pictures that are shown small are drawn from coarser copies.
int QualityLevel();
void SetQualityLevel(int level);

// The ways in which a phone may be held; the first is preferred.
void AllowOrientations(const std::vector<Orientation>& orientations);

}  // namespace Display
}  // namespace afterhours
