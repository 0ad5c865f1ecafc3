#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace afterhours {

// One typed command, and the three ways in which a keyword can stand in it. It forgives what a Chinese input method
// tends to put in: wide spaces, wide plus signs, colons and quotation marks.
class CommandLine {
public:
    struct NameAndValue {
        std::string name;
        std::string value;
    };

    explicit CommandLine(std::string_view typed);

    // Normalised; empty for a blank command.
    const std::string& Text() const { return text; }
    // "设置金钱 100".
    std::optional<std::string> ValueAfter(std::string_view keyword) const;
    // "楚侯 增加好感度 10".
    std::optional<NameAndValue> Around(std::string_view keyword) const;
    // "楚侯 进房".
    std::optional<std::string> NameBefore(std::string_view keyword) const;
    // "Character 楚侯 加入敲门队列". The prefix may be in any letter case, and the name after it blank.
    std::optional<std::string> NameBetween(std::string_view prefix, std::string_view keyword) const;

private:
    std::string text;
};

}  // namespace afterhours
