#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/Display.h"

struct SDL_Window;

namespace afterhours {

class PartialPresenter;
struct Pixels;

// The largest 16:9 picture that fits.
PixelSize FitPicture(PixelSize room);

// The game's window and its OpenGL ES context, for the engine's own use. A headless run has neither until pixels are
// asked for; until then this only keeps the numbers that a real window would report.
class Window {
public:
    struct Options {
        std::string title;
        bool headless = false;
        DisplayMode pretendedDisplay;
    };

    // Throws std::runtime_error, with a message for the player.
    explicit Window(Options options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    bool IsHeadless() const { return options.headless; }
    // None in a headless run.
    SDL_Window* Handle() const { return options.headless ? nullptr : window; }
    // Throws like the constructor.
    void RequireContext();
    // There is no graphics card at work. It needs the context.
    bool DrawsInSoftware() const;
    void SetIcon(const Pixels& icon);

    DisplayMode NativeMode() const;
    // Those that the system lists.
    std::vector<DisplayMode> SystemModes() const;
    void Reshape(PixelSize size, bool fullScreen);
    // As the player does by dragging an edge. A headless run only keeps the number.
    void ResizeAsPlayer(PixelSize size);
    // The size in points of a window that is no longer as it was last reshaped.
    std::optional<PixelSize> SizeSetByPlayer() const;
    void SetVSync(bool on);
    PixelSize Size() const;

    // Between the system's window coordinates, which start at the top left, and ScreenSize units.
    Affine ScreenToWindow() const;
    Vec2 SizeInPoints() const;

    void Present();
    // The back buffer still holds the frame that is shown, so the next may be drawn and presented in parts.
    bool KeepsLastFrame() const { return lastFrameIsKept && !NeedsRedraw(); }
    // Also when the window has a new size that its events have not told of yet: the system may resize it at any
    // moment, and the buffers keep the old size until the next swap.
    bool NeedsRedraw() const { return needsRedraw || Size() != swappedSize; }
    void PresentParts(std::span<const PixelRect> parts);
    // Keeps Mesa's software rasteriser on the core of the calling thread, or lets it spread over all again.
    void GatherRasterThreads(bool gathered);
    // The system has dropped what the window showed, so the next frame must be drawn even if it is the same.
    bool needsRedraw = true;

private:
    void Open();
    void StartVideo();
    // The part of the desktop that a window may take: all but its panels.
    PixelSize DesktopRoom() const;
    PixelSize FitDesktop(PixelSize size) const;
    void Close();

    Options options;
    PixelSize pretendedSize;
    PixelSize reshapedSize;  // In points, as last asked for.
    bool isReshapedToFill = false;
    bool isReshapedFullScreen = false;
    bool videoStarted = false;
    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::unique_ptr<PartialPresenter> partialPresenter;
    bool lastFrameIsKept = false;
    bool rasterThreadsGathered = false;
    PixelSize swappedSize;  // The size of the drawable's buffers: at its making, then at each swap.
};

}  // namespace afterhours
