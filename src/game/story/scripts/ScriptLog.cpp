/*
 * Collects indented lines and framed titles in one buffer, then writes them as a single log entry
 * and starts afresh.
 */
#include "game/story/scripts/ScriptLog.h"

#include "engine/core/Log.h"

namespace afterhours {

void ScriptLog::LogHeader(std::string_view title) {
    constexpr int RuleLength = 60;
    buffer += Format("{0}\n  {1}\n{0}\n", std::string(RuleLength, '='), title);
}

void ScriptLog::LogSection(std::string_view title) {
    constexpr int RuleLength = 40;
    buffer += Format("\n{0}\n {1}\n{0}\n", std::string(RuleLength, '-'), title);
}

ScopeGuard ScriptLog::IncreaseIndent() {
    ++indent;
    // The guard points to this log, which must outlive it. A discarded guard would undo the indent
    // at once.
    return ScopeGuard([this] { --indent; });
}

void ScriptLog::FinalizeLogging(std::string_view caption, std::string_view closingTitle) {
    buffer += '\n';
    LogHeader(closingTitle);
    // The exchange empties the buffer, so the next parse does not repeat these lines.
    Log::Info("{0}\n{1}", caption, std::exchange(buffer, {}));
}

void ScriptLog::Append(std::string_view level, std::string_view message) {
    for (int depth = 0; depth < indent; ++depth) buffer += "  ";
    buffer.append(level).append(message).append("\n");
}

}  // namespace afterhours
