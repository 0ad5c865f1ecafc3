#pragma once

#include <string>
#include <utility>

namespace afterhours {

// The console's answer to one command. A refusal is an answer too, never an exception.
struct CommandResult {
    static CommandResult Ok(std::string message) { return {true, std::move(message)}; }
    static CommandResult Fail(std::string message) { return {false, std::move(message)}; }

    bool success = false;
    std::string message;
};

}  // namespace afterhours
