#include "engine/platform/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#ifdef __linux__
#include <sched.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "engine/core/Strings.h"
#include "engine/platform/PartialPresenter.h"
#include "engine/platform/SdlSurface.h"

#ifdef __SANITIZE_ADDRESS__
// The graphics driver's own tables look like leaks once it is unloaded, so under the sanitizer it stays.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
#endif

namespace afterhours {
namespace {

constexpr PixelSize FirstSize{1280, 720};
constexpr PixelSize SmallestSize{320, 180};

DisplayMode FromSdl(const SDL_DisplayMode& mode) {
    return {mode.w, mode.h, mode.refresh_rate > 0 ? mode.refresh_rate : DisplayMode().refreshRate};
}

int DisplayOf(SDL_Window* window) {
    return window ? std::max(SDL_GetWindowDisplayIndex(window), 0) : 0;
}

// Without a display SDL falls back on drivers that show nothing.
bool IsInvisibleFallback() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

void SetHints() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

void AskForGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

// Mesa's software rasteriser wakes a thread for every core at each frame, however little has changed; past
// eight, the waking costs more than the extra hands save. Other drivers ignore the setting; a value already set is
// kept.
void LimitSoftwareRasterThreads() {
    constexpr unsigned MostThreads = 8;
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, MostThreads);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

}  // namespace

PixelSize FitPicture(PixelSize room) {
    const float scale = std::min(room.width / ScreenSize.x, room.height / ScreenSize.y);
    return {std::max(RoundToInt(ScreenSize.x * scale), 1), std::max(RoundToInt(ScreenSize.y * scale), 1)};
}

Window::Window(Options wanted)
    : options(std::move(wanted)), pretendedSize{options.pretendedDisplay.width, options.pretendedDisplay.height} {
    if (!options.headless) RequireContext();
}

Window::~Window() {
    Close();
}

void Window::RequireContext() {
    if (context) return;
    try {
        StartVideo();
        Open();
    } catch (const std::runtime_error&) {
        Close();
        throw;
    }
}

void Window::StartVideo() {
    SetHints();
    if (options.headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!videoStarted || (!options.headless && IsInvisibleFallback())) {
        throw std::runtime_error("There is no display to open a window on. Start the game from a graphical desktop.");
    }
    SDL_StopTextInput();
}

// It stays hidden until its first frame, by when the game has chosen its size.
void Window::Open() {
    AskForGles3();
    LimitSoftwareRasterThreads();
    const PixelSize size = options.headless ? SmallestSize : FitDesktop(FirstSize);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                              size.height, flags);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) {
        throw std::runtime_error(std::string("The graphics driver does not offer OpenGL ES 3.0 (") + SDL_GetError() +
                                 "). Install Mesa or the driver of your graphics card.");
    }
    swappedSize = Size();
    SDL_SetWindowMinimumSize(window, SmallestSize.width, SmallestSize.height);
    SetVSync(false);
    if (DrawsInSoftware()) partialPresenter = PartialPresenter::Find();
    rasterThreadsGathered = false;
}

void Window::Close() {
    partialPresenter.reset();
    if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
    if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
    if (std::exchange(videoStarted, false)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::DrawsInSoftware() const {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer && Contains(renderer, "llvmpipe");
}

void Window::SetIcon(const Pixels& icon) {
    if (Handle()) SDL_SetWindowIcon(window, ToSdlSurface(icon).get());
}

DisplayMode Window::NativeMode() const {
    SDL_DisplayMode mode;
    if (options.headless || SDL_GetDesktopDisplayMode(DisplayOf(window), &mode) != 0) return options.pretendedDisplay;
    return FromSdl(mode);
}

std::vector<DisplayMode> Window::SystemModes() const {
    std::vector<DisplayMode> modes;
    const int count = Handle() ? SDL_GetNumDisplayModes(DisplayOf(window)) : 0;
    for (int index = 0; index < count; ++index) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(DisplayOf(window), index, &mode) == 0) modes.push_back(FromSdl(mode));
    }
    return modes;
}

PixelSize Window::DesktopRoom() const {
    const DisplayMode native = NativeMode();
    SDL_Rect room{0, 0, native.width, native.height};
    if (!options.headless) SDL_GetDisplayUsableBounds(DisplayOf(window), &room);
    return {room.w, room.h};
}

PixelSize Window::FitDesktop(PixelSize size) const {
    const PixelSize room = DesktopRoom();
    const float scale =
        std::min({1.f, static_cast<float>(room.width) / size.width, static_cast<float>(room.height) / size.height});
    return {RoundToInt(size.width * scale), RoundToInt(size.height * scale)};
}

void Window::Reshape(PixelSize size, bool fullScreen) {
    const DisplayMode native = NativeMode();
    const PixelSize room = DesktopRoom();
    // A window as large as the desktop would push its own title bar or lower edge off it. The window manager knows the
    // size of its frame, and fits a maximized window together with it.
    const bool fillsDesktop = !fullScreen && (size.width >= room.width || size.height >= room.height);
    size = fullScreen ? PixelSize{native.width, native.height} : FitDesktop(size);
    pretendedSize = reshapedSize = size;
    isReshapedToFill = fillsDesktop;
    isReshapedFullScreen = fullScreen;
    if (!Handle()) return;

    // Sizing it by hand also fills the screen where no window manager is there to honour the full-screen request.
    const int centered = SDL_WINDOWPOS_CENTERED_DISPLAY(DisplayOf(window));
    if (!fullScreen) SDL_SetWindowFullscreen(window, 0);
    needsRedraw = true;
    if (fillsDesktop) return SDL_MaximizeWindow(window);
    SDL_RestoreWindow(window);
    SDL_SetWindowSize(window, size.width, size.height);
    SDL_SetWindowPosition(window, centered, centered);
    if (fullScreen) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::ResizeAsPlayer(PixelSize size) {
    pretendedSize = size;
    if (Handle()) SDL_SetWindowSize(window, size.width, size.height);
}

// A window that was maximized to fill the desktop has the size that the window manager gave it.
std::optional<PixelSize> Window::SizeSetByPlayer() const {
    if (isReshapedFullScreen) return std::nullopt;
    const Vec2 points = SizeInPoints();
    const PixelSize size{RoundToInt(points.x), RoundToInt(points.y)};
    const bool isMaximized = Handle() && (SDL_GetWindowFlags(window) & SDL_WINDOW_MAXIMIZED) != 0;
    if (size == reshapedSize || (isReshapedToFill && isMaximized)) return std::nullopt;
    return size;
}

void Window::SetVSync(bool on) {
    if (Handle()) SDL_GL_SetSwapInterval(on ? 1 : 0);
}

PixelSize Window::Size() const {
    PixelSize size = pretendedSize;
    if (Handle()) SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    return size;
}

Vec2 Window::SizeInPoints() const {
    PixelSize size = pretendedSize;
    if (Handle()) SDL_GetWindowSize(window, &size.width, &size.height);
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

Affine Window::ScreenToWindow() const {
    const Vec2 room = SizeInPoints();
    const float scale = std::min(room.x / ScreenSize.x, room.y / ScreenSize.y);
    const Vec2 bar = (room - ScreenSize * scale) / 2;
    return {{scale, 0}, {0, -scale}, {bar.x, room.y - bar.y}};
}

// Only a swap makes the driver notice a new size, and it leaves the back buffer undefined. The frame before that swap
// was drawn into a buffer of the old size, so the one after it must be drawn whole as well.
void Window::Present() {
    SDL_ShowWindow(window);
    lastFrameIsKept = partialPresenter && !NeedsRedraw();
    if (lastFrameIsKept) {
        partialPresenter->Show({.size = Size()});
        return;
    }
    SDL_GL_SwapWindow(window);
    const PixelSize size = Size();
    needsRedraw = size != swappedSize;
    swappedSize = size;
}

void Window::PresentParts(std::span<const PixelRect> parts) {
    for (const PixelRect& part : parts) partialPresenter->Show(part);
}

// Mesa's software rasteriser hands the tiles of each frame to all of its threads, and each wakes on an idle core of
// its own. For a few small parts that waking and the cold caches cost more than the drawing: on one core the same
// parts take half the processor time. A whole frame needs all the threads to be on time.
void Window::GatherRasterThreads(bool gathered) {
    if (!partialPresenter || gathered == std::exchange(rasterThreadsGathered, gathered)) return;
#ifdef __linux__
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) != 0) return;
    if (gathered) {
        const int here = sched_getcpu();
        if (here < 0) return;
        CPU_ZERO(&cores);
        CPU_SET(here, &cores);
    }
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (name.starts_with("llvmpipe")) sched_setaffinity(std::stoi(task.path().filename()), sizeof cores, &cores);
    }
#endif
}

}  // namespace afterhours
