/*
 * Runs an Xvfb server as a child process and reads its screen from the framebuffer file it keeps
 * in a temporary folder. The constructor waits for the display number and then sets the
 * environment, so it has to run before a window is opened. Every look at the screen goes through
 * Rows, which reads the file afresh; AwaitPicture and PixelsOff repeat it, since drawing reaches
 * the server with a delay.
 */
#include "support/VirtualDisplay.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <span>
#include <stdexcept>
#include <thread>

#include "engine/core/Format.h"

namespace afterhours {
namespace {

constexpr std::chrono::seconds Patience{30};

void PollFor(const std::string& what, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain for " + what);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// The server picks a free display, and writes its number to a file once it is ready.
std::vector<std::string> ServerCommand(PixelSize size, const std::filesystem::path& folder) {
    // With exec the server takes over the shell's process id, so the signal from ChildProcess
    // reaches it. The arguments after the script become $0, such as 1280x720x24, and $1, the
    // folder.
    return {"sh", "-c", R"(exec Xvfb -displayfd 1 -nocursor -screen 0 "$0" -fbdir "$1" > "$1/number")",
            Format("{0}x{1}x24", size.width, size.height), folder};
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> command) {
    // These point into the strings of command, and the list must end with a null pointer.
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    if (posix_spawnp(&id, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + command[0]);
    }
}

ChildProcess::~ChildProcess() {
    // Once the child has been reaped its id may belong to another process, which must not get the
    // signal.
    if (HasEnded()) return;
    kill(id, SIGTERM);
    waitpid(id, nullptr, 0);
}

bool ChildProcess::HasEnded() {
    // waitpid gives 0 while the child runs and its id only once, so the answer is remembered.
    return ended = ended || waitpid(id, nullptr, WNOHANG) == id;
}

VirtualDisplay::VirtualDisplay(PixelSize size) : size(size), server(ServerCommand(size, folder.Path())) {
    int number = 0;
    // The shell creates the file before the server writes to it; reading a missing or empty file
    // fails, and the wait goes on.
    PollFor("Xvfb", [&] { return static_cast<bool>(std::ifstream(folder.Path() / "number") >> number); });
    setenv("DISPLAY", Format(":{0}", number).c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
    setenv("ALSOFT_DRIVERS", "null", true);
}

void VirtualDisplay::AwaitPicture() const {
    PollFor("a picture", [this] { return !IsBlack(); });
}

// Judged by the middle row.
bool VirtualDisplay::IsBlack() const {
    const std::vector<std::uint32_t> row = Rows(size.height / 2, 1);
    return std::ranges::all_of(row, [](std::uint32_t pixel) { return (pixel & 0xFFFFFF) == 0; });
}

Pixels VirtualDisplay::Shown() const {
    const std::vector<std::uint32_t> rows = Rows(0, size.height);
    Pixels shown(size.width, size.height);
    for (std::size_t at = 0; at < rows.size(); ++at) {
        const std::uint32_t pixel = rows[at];
        shown.data[at] = {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                          static_cast<std::uint8_t>(pixel), 255};
    }
    return shown;
}

int VirtualDisplay::PixelsOff(const Pixels& picture, int left, int top) const {
    int off = 0;
    // Stops at the first exact match; otherwise the count of the last comparison stands after
    // about two seconds.
    for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
         std::chrono::steady_clock::now() < deadline;) {
        const Pixels shown = Shown();
        off = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const Pixel mine = picture.At(x, y), seen = shown.At(left + x, top + y);
                off += mine.r != seen.r || mine.g != seen.g || mine.b != seen.b;
            }
        }
        if (off == 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return off;
}

// The server's file ends with the screen's pixels, as 0xXXRRGGBB, top row first.
std::vector<std::uint32_t> VirtualDisplay::Rows(int first, int count) const {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.width) * count);
    const std::streamsize rowBytes = size.width * sizeof(std::uint32_t);
    std::ifstream file(folder.Path() / "Xvfb_screen0", std::ios::binary);
    // Counting from the end skips the header whatever its length: row 360 of 720 starts 360 rows
    // before the end.
    file.seekg(-rowBytes * (size.height - first), std::ios::end);
    file.read(reinterpret_cast<char*>(pixels.data()), std::span(pixels).size_bytes());
    return pixels;
}

}  // namespace afterhours

// The desktop's message bus, which SDL opens for a window on an X server, keeps a buffer until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer finds this function by its name, hence the C linkage.
    return "leak:libdbus-1.so\n";
}
