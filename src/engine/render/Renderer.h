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
    bool CanDrawParts(PixelSize size) const { return window.KeepsLastFrame() && size == FitPicture(window.Size()); }
    // Draws over the last frame, only within these parts of the screen. For frames without post-passes, which begin
    // with `sharedBottom` shapes as the last one did.
    void DrawPartsToWindow(const DrawList::Contents& frame, std::span<const Rect> parts, std::size_t sharedBottom);
    Pixels DrawToPixels(const DrawList::Contents& frame, PixelSize size);

private:
    // Where a frame goes: a framebuffer, and the part of it between the bars.
    struct Destination {
        GLuint framebuffer = 0;
        PixelRect picture;
        PixelRect changed = picture;  // Nothing outside it is touched.
    };

    static Window& WindowWithContext();
    static Destination Whole(const gl::RenderTarget& target) { return {target.Id(), {.size = target.texture.size}}; }
    PixelRect PictureInWindow() const;

    void BeginFrame(const DrawList::Contents& frame);
    void Draw(const DrawList::Contents& frame, PixelSize size, const Destination& destination);
    void AddPostPasses(const DrawList::Contents& frame, PixelSize size);
    void AddBottomShapes(const DrawList::Contents& frame, std::size_t end);
    void AddShapes(const DrawList::Contents& frame, std::size_t begin, std::size_t end);
    void AddShapesWithin(const DrawList::Contents& frame, std::size_t begin, const Rect& part);
    void Flush(const Destination& destination);
    void EndFrame();

    // The shapes at the bottom of the frame that stay as they are while those above them change, kept in
    // `underlayTarget` as the window showed them.
    struct Underlay {
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    bool NeedsUnderlay(std::size_t begin, std::size_t sharedBottom, PixelSize size);
    void DrawWithUnderlay(const DrawList::Contents& frame, std::optional<std::size_t> cover, std::size_t sharedBottom,
                          const PixelRect& picture);

    Window& window = WindowWithContext();
    Batcher batcher;
    std::optional<Color> background;  // To clear to, under what is in the batcher.
    bool fromUnderlay = false;        // To copy it in, under what is in the batcher.
    std::array<std::optional<gl::RenderTarget>, 2> passTargets;
    std::optional<gl::RenderTarget> scaledTarget;
    std::optional<Underlay> underlay;
    std::optional<gl::RenderTarget> underlayTarget;  // Kept for the next one.
    std::size_t lastSharedBottom = 0;
};

}  // namespace afterhours
