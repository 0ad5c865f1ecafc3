#include "engine/platform/SystemLog.h"

#include <SDL.h>

namespace afterhours {

void WriteToSystemLog(LogLevel level, std::string_view line) {
    const SDL_LogPriority priority = level == LogLevel::Error     ? SDL_LOG_PRIORITY_ERROR
                                     : level == LogLevel::Warning ? SDL_LOG_PRIORITY_WARN
                                                                  : SDL_LOG_PRIORITY_INFO;
    SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, priority, "%.*s", static_cast<int>(line.size()), line.data());
}

}  // namespace afterhours
