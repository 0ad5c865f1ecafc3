#pragma once

#include <array>
#include <optional>

#include "engine/platform/Window.h"
#include "engine/render/Batcher.h"
#include "engine/render/Screen.h"

namespace afterhours {

// Turns draw lists into pixels, in the window or in memory.
class Renderer {
public:
    void DrawToWindow(const DrawList::Contents& frame, PixelSize size);
    Pixels DrawToPixels(const DrawList::Contents& frame, PixelSize size);

private:
    // Where a frame goes: a framebuffer, and the part of it between the bars.
    struct Destination {
        GLuint framebuffer = 0;
        PixelSize size;
        int left = 0;
        int bottom = 0;
    };

    static Window& WindowWithContext();
    static Destination Whole(const gl::RenderTarget& target) { return {target.Id(), target.texture.size}; }

    void BeginFrame(const DrawList::Contents& frame);
    void Draw(const DrawList::Contents& frame, PixelSize size, const Destination& destination);
    void AddPostPasses(const DrawList::Contents& frame, PixelSize size);
    void AddBottomShapes(const DrawList::Contents& frame, std::size_t end);
    void Flush(const Destination& destination);
    void EndFrame();

    Window& window = WindowWithContext();
    Batcher batcher;
    std::optional<Color> background;  // To clear to, under what is in the batcher.
    std::array<std::optional<gl::RenderTarget>, 2> passTargets;
    std::optional<gl::RenderTarget> scaledTarget;
};

}  // namespace afterhours
