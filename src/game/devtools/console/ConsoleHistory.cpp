/*
 * Keeps a queue of finished rich-text lines, each coloured by its kind when written, and joins
 * them on request.
 */
#include "game/devtools/console/ConsoleHistory.h"

#include <algorithm>

#include "engine/core/Strings.h"

namespace afterhours {
namespace {

// A smaller maxLines, zero or negative included, still leaves room for 20 lines.
constexpr int LinesAlwaysKept = 20;

std::string OpeningOf(ConsoleHistory::Kind kind) {
    switch (kind) {
        case ConsoleHistory::Kind::Command: return "<color=#80CFFF>&gt; ";
        case ConsoleHistory::Kind::Success: return "<color=#8CE99A>";
        case ConsoleHistory::Kind::Error: return "<color=#FF8787>";
        case ConsoleHistory::Kind::System: break;
    }
    return "<color=#B8B8B8>";
}

}  // namespace

void ConsoleHistory::Write(Kind kind, std::string_view text, int maxLines) {
    // Only the text has its angle brackets widened; the colour tags are added afterwards and stay
    // real tags.
    lines.push_back(OpeningOf(kind) + Replace(Replace(text, "<", "＜"), ">", "＞") + "</color>");
    while (std::ssize(lines) > std::max(maxLines, LinesAlwaysKept)) lines.pop_front();
}

std::string ConsoleHistory::Text() const {
    return Join(lines, "\n");
}

}  // namespace afterhours
