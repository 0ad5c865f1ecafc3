#pragma once

#include <string>
#include <vector>

#include "engine/platform/Display.h"

namespace afterhours {

// A size that the game can be drawn at; `width` is the longer side.
struct Resolution16_9 {
    std::string DisplayName() const;
    int PixelCount() const { return width * height; }
    bool HasSize(int otherWidth, int otherHeight) const { return width == otherWidth && height == otherHeight; }

    int width = 0;
    int height = 0;
    int refreshRate = 0;
    bool isNative = false;
};

struct FrameRateOption {
    std::string DisplayName() const;

    int targetFrameRate = 0;
};

bool Is16_9Ratio(int width, int height);

// The native size first, then from the largest down. `showAll` takes the display's 30 Hz modes of any shape instead of
// the 16:9 sizes.
std::vector<Resolution16_9> ListResolutions(DisplayMode native, const std::vector<DisplayMode>& modes, bool showAll);
// From the lowest up; 60 is always among them.
std::vector<FrameRateOption> ListFrameRates(DisplayMode native, const std::vector<DisplayMode>& modes);

}  // namespace afterhours
