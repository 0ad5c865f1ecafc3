#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace afterhours {

// The console's latest lines as rich text, oldest first. Nothing that was typed can become a tag.
class ConsoleHistory {
public:
    enum class Kind { Command, Success, Error, System };

    // A text with a line break is still one line.
    void Write(Kind kind, std::string_view text, int maxLines);
    void Clear() { lines.clear(); }
    bool IsEmpty() const { return lines.empty(); }
    std::string Text() const;

private:
    std::deque<std::string> lines;
};

}  // namespace afterhours
