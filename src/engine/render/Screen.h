#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/DrawList.h"

namespace afterhours {

class Classes;

void RegisterRenderClasses(Classes& classes);

// Fills the list with what the scenes show now: the world through the main camera, its post-passes, then the screen.
void BuildFrame(DrawList& list);

// What the scenes show now, as a picture. It costs next to nothing until it is itself drawn.
std::unique_ptr<Picture> CaptureScreen();
// What the scenes show now, at Display::RenderSize. Throws std::runtime_error if nothing can be drawn here.
Pixels Screenshot();

struct PresentedFrame {
    bool changed = false;
    // Outside them the picture is as before; none if it changed wholly or in most of the screen.
    std::optional<std::vector<Rect>> parts;
};

// For the frame loop: shows the frame in the window, and draws no more of it than has changed. Tells what had.
PresentedFrame PresentFrame();

struct RenderStatistics {
    int framesDrawn = 0;
    // Of the frame drawn last.
    int drawCalls = 0;
    float screensFilled = 0;
    // Held now, beside the atlas.
    int textures = 0;
};

RenderStatistics GetRenderStatistics();

}  // namespace afterhours
