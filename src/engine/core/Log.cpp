#include "engine/core/Log.h"

#include <algorithm>
#include <vector>

namespace afterhours {
namespace {

// Not a service: a listener outlives the applications that it listens to.
std::vector<const LogListener::Function*> listeners;
// How many lines are being told at once: a listener may log in turn.
int telling = 0;

}  // namespace

// A listener may add or remove listeners while it hears a line. One added hears the next line; one removed is only
// marked, so that the walk can go on by index, and the list is tidied when the outermost line has been told.
void Log::Write(LogLevel level, std::string_view message) {
    struct Telling {
        Telling() { ++telling; }
        ~Telling() {
            if (--telling == 0) std::erase(listeners, nullptr);
        }
    } const scope;
    for (size_t index = 0, count = listeners.size(); index < count; ++index) {
        if (const LogListener::Function* listener = listeners[index]) (*listener)(level, message);
    }
}

LogListener::LogListener(Function function) : function(std::move(function)) {
    listeners.push_back(&this->function);
}

LogListener::~LogListener() {
    const auto place = std::ranges::find(listeners, &function);
    if (place == listeners.end()) return;
    if (telling > 0) {
        *place = nullptr;
    } else {
        listeners.erase(place);
    }
}

}  // namespace afterhours
