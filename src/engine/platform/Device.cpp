/*
 * Describes the machine from what SDL reports, and keeps in one shared State what the game has
 * asked of the system. Pretend overwrites the platform flags there, and IsMobile, IsAndroid and
 * Model follow them from then on.
 */
#include "engine/platform/Device.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/platform/Window.h"

namespace afterhours::Device {
namespace {

// Fixed, so that a headless run plays the same on every machine.
constexpr int HeadlessMegabytes = 8192;

// The order matters: mobile is worked out from android, so android must be declared first.
struct State {
    bool android = std::string_view(SDL_GetPlatform()) == "Android";
    bool mobile = android || std::string_view(SDL_GetPlatform()) == "iOS";
    bool quitRequested = false;
    std::vector<std::string> openedUrls;
};

}  // namespace

bool IsMobile() {
    return Service<State>().mobile;
}

bool IsAndroid() {
    return Service<State>().android;
}

int MemoryMegabytes() {
    return Service<Window>().IsHeadless() ? HeadlessMegabytes : SDL_GetSystemRAM();
}

std::string Model() {
    // After Pretend(true, true) this is "Android phone" on any machine; after Pretend(true, false)
    // on Linux it is "Linux phone".
    return std::string(IsAndroid() ? "Android" : SDL_GetPlatform()) + (IsMobile() ? " phone" : " PC");
}

std::filesystem::path ProgramFolder() {
    // SDL hands over the string to be freed with SDL_free, and gives null where it knows no such
    // folder.
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetBasePath(), SDL_free);
    return path ? path.get() : ".";
}

void Pretend(bool mobile, bool android) {
    Service<State>().mobile = mobile;
    Service<State>().android = android;
}

void OpenUrl(const std::string& url) {
    Service<State>().openedUrls.push_back(url);
    if (Service<Window>().IsHeadless()) return;
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {0}: {1}", url, SDL_GetError());
}

const std::vector<std::string>& OpenedUrls() {
    return Service<State>().openedUrls;
}

void RequestQuit() {
    // Only raises a flag, which nothing here lowers again.
    Service<State>().quitRequested = true;
}

bool IsQuitRequested() {
    return Service<State>().quitRequested;
}

}  // namespace afterhours::Device
