#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Display.h"
#include "engine/render/Pixels.h"
#include "support/TempFolder.h"

namespace afterhours {

// Another program, which is asked to end when this does.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> command);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    bool HasEnded();

private:
    pid_t id = 0;
    bool ended = false;
};

// An X server without a screen, on which this process and its children then open their windows. They draw in software,
// and their sound is mixed and thrown away.
class VirtualDisplay {
public:
    explicit VirtualDisplay(PixelSize size);

    // Returns once something other than black is shown. Throws std::runtime_error if that never happens.
    void AwaitPicture() const;
    // What the screen shows now.
    Pixels Shown() const;
    // How many pixels of the screen differ from the picture with its top left there, once the server has shown all that
    // it was sent.
    int PixelsOff(const Pixels& picture, int left = 0, int top = 0) const;

private:
    bool IsBlack() const;
    std::vector<std::uint32_t> Rows(int first, int count) const;

    PixelSize size;
    TempFolder folder;
    ChildProcess server;
};

}  // namespace afterhours
