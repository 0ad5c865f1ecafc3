#pragma once

#include <string_view>

#include "engine/core/Log.h"

namespace afterhours {

// Writes a line where the system keeps logs: the error stream on a desktop, the device's log on a phone.
void WriteToSystemLog(LogLevel level, std::string_view line);

// While it exists, whatever libraries print to the standard error stream is dropped.
class MutedErrorOutput {
public:
    MutedErrorOutput();
    MutedErrorOutput(const MutedErrorOutput&) = delete;
    MutedErrorOutput& operator=(const MutedErrorOutput&) = delete;
    ~MutedErrorOutput();

private:
    int original;
};

}  // namespace afterhours
