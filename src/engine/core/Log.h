#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include "engine/core/Format.h"

namespace afterhours {

enum class LogLevel { Info, Warning, Error };

namespace Log {

void Write(LogLevel level, std::string_view message);

// With arguments the message is a pattern for Format; without, it is taken as it is.
template <class... Arguments>
void Write(LogLevel level, std::string_view pattern, const Arguments&... arguments) {
    Write(level, FormatList(pattern, {FormatArgument(arguments)...}));
}

void Info(std::string_view message, const auto&... arguments) {
    Write(LogLevel::Info, message, arguments...);
}

void Warning(std::string_view message, const auto&... arguments) {
    Write(LogLevel::Warning, message, arguments...);
}

void Error(std::string_view message, const auto&... arguments) {
    Write(LogLevel::Error, message, arguments...);
}

}  // namespace Log

// Hears every log line for as long as it exists.
class LogListener {
public:
    using Function = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Function function);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

private:
    Function function;
};

// Runs a hook or handler so that an exception is logged and ends only that call.
void Guarded(std::string_view where, auto&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error("Exception in {0}: {1}", where, error.what());
    }
}

}  // namespace afterhours
