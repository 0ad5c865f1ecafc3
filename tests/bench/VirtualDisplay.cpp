/*
 * Starts an Xvfb server, waits until it is ready and points this process's environment at it, so
 * that windows opened later, here or in child processes, land on it. The screen is judged without
 * an X connection, from the frame buffer file that the server keeps in the display's folder.
 */
#include "bench/VirtualDisplay.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <thread>

#include "bench/Measure.h"
#include "engine/core/Format.h"

namespace afterhours {
namespace {

constexpr double PatienceMilliseconds = 30'000;

void PollFor(const std::string& what, const std::function<bool()>& condition) {
    const double deadline = WallMilliseconds() + PatienceMilliseconds;
    // The condition is tried before the deadline is checked, so it gets at least one chance.
    while (!condition()) {
        if (WallMilliseconds() > deadline) throw std::runtime_error("waited in vain for " + what);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// The server picks a free display, and writes its number to a file once it is ready.
std::vector<std::string> ServerCommand(PixelSize size, const std::filesystem::path& folder) {
    // sh hands the two arguments after the script to it as $0 and $1, so neither needs escaping.
    // exec puts Xvfb in the shell's place, so the SIGTERM sent later reaches the server itself.
    return {"sh", "-c", R"(exec Xvfb -displayfd 1 -nocursor -screen 0 "$0" -fbdir "$1" > "$1/number")",
            Format("{0}x{1}x24", size.width, size.height), folder};
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> command) {
    std::vector<char*> arguments;
    // These pointers lead into command, which must stay unchanged until the spawn has returned.
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    if (posix_spawnp(&id, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + command[0]);
    }
}

ChildProcess::~ChildProcess() {
    kill(id, SIGTERM);
    // Collects the ended child, which would otherwise remain as a zombie.
    waitpid(id, nullptr, 0);
}

VirtualDisplay::VirtualDisplay(PixelSize size) : size(size), server(ServerCommand(size, folder.Path())) {
    int number = 0;
    // Reading fails while the file is missing or empty, and the poll goes on.
    PollFor("Xvfb", [&] { return static_cast<bool>(std::ifstream(folder.Path() / "number") >> number); });
    setenv("DISPLAY", Format(":{0}", number).c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
    setenv("ALSOFT_DRIVERS", "null", true);
}

void VirtualDisplay::AwaitPicture() const {
    PollFor("a picture", [this] { return !IsBlack(); });
}

// Judged by the middle row. The file ends with the screen's pixels.
bool VirtualDisplay::IsBlack() const {
    std::vector<std::uint32_t> row(size.width);
    const std::streamsize rowBytes = std::span(row).size_bytes();
    std::ifstream file(folder.Path() / "Xvfb_screen0", std::ios::binary);
    // At 1920x1080 a row is 7680 bytes, and the read starts 540 rows before the end. If it fails,
    // the row stays zero and counts as black.
    file.seekg(-rowBytes * (size.height / 2), std::ios::end).read(reinterpret_cast<char*>(row.data()), rowBytes);
    return std::ranges::all_of(row, [](std::uint32_t pixel) { return (pixel & 0xFFFFFF) == 0; });
}

}  // namespace afterhours
