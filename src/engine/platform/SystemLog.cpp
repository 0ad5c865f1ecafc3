/*
 * Hands log lines to SDL's logger, and swaps the process's error descriptor for /dev/null within a
 * scope.
 */
#include "engine/platform/SystemLog.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

namespace afterhours {

void WriteToSystemLog(LogLevel level, std::string_view line) {
    const SDL_LogPriority priority = level == LogLevel::Error     ? SDL_LOG_PRIORITY_ERROR
                                     : level == LogLevel::Warning ? SDL_LOG_PRIORITY_WARN
                                                                  : SDL_LOG_PRIORITY_INFO;
    // A string_view need not end in a zero byte, so the precision bounds the read.
    SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, priority, "%.*s", static_cast<int>(line.size()), line.data());
}

MutedErrorOutput::MutedErrorOutput() : original(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY);
    // Descriptor 2 itself is replaced, so output that bypasses stdio is dropped too.
    if (original >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

MutedErrorOutput::~MutedErrorOutput() {
    dup2(original, STDERR_FILENO);
    close(original);
}

}  // namespace afterhours
