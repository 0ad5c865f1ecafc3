#pragma once

#include <string>
#include <string_view>

#include "engine/core/Routine.h"

namespace afterhours {

// Gathers the steps of a parse or a generation, indented, for one entry in the game's log.
class ScriptLog {
public:
    // What stands before a line of each level.
    struct Marks {
        std::string_view success = "[OK] ";
        std::string_view warning = "[WARN] ";
        std::string_view error = "[ERR] ";
    };

    ScriptLog() = default;
    explicit ScriptLog(Marks marks) : marks(marks) {}

    void LogHeader(std::string_view title);
    void LogSection(std::string_view title);
    void LogInfo(std::string_view message) { Append("[INFO] ", message); }
    void LogSuccess(std::string_view message) { Append(marks.success, message); }
    void LogWarning(std::string_view message) { Append(marks.warning, message); }
    void LogError(std::string_view message) { Append(marks.error, message); }
    // One level deeper for as long as the guard lives.
    ScopeGuard IncreaseIndent();
    void FinalizeLogging(std::string_view caption, std::string_view closingTitle);

private:
    void Append(std::string_view level, std::string_view message);

    Marks marks;
    std::string buffer;
    int indent = 0;
};

}  // namespace afterhours
