#include "engine/core/Log.h"

#include <vector>

namespace afterhours {
namespace {

// Not a service: a listener outlives the applications that it listens to.
std::vector<const LogListener::Function*> listeners;

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    for (const LogListener::Function* listener : listeners) (*listener)(level, message);
}

LogListener::LogListener(Function function) : function(std::move(function)) {
    listeners.push_back(&this->function);
}

LogListener::~LogListener() {
    std::erase(listeners, &function);
}

}  // namespace afterhours
