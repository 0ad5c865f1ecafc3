#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace afterhours {

class Match;

// A Perl-style pattern over Unicode characters: \s knows U+3000 and \w knows Chinese. "(?i)" ignores case.
class Regex {
public:
    // Throws std::invalid_argument for a malformed pattern.
    explicit Regex(std::string_view pattern);

    bool IsMatch(std::string_view text) const;
    // The first match that starts at or after a byte offset.
    Match Find(std::string_view text, size_t from = 0) const;

private:
    friend class Match;
    struct Code;

    std::shared_ptr<const Code> code;
};

// False if nothing matched. Group 0 is the whole match; a group that took no part in it is empty.
class Match {
public:
    explicit operator bool() const { return !groups.empty(); }
    std::string operator[](int group) const;
    std::string operator[](std::string_view name) const;

    // Byte offsets of the whole match.
    size_t start = 0;
    size_t end = 0;

private:
    friend class Regex;

    std::vector<std::string> groups;
    std::shared_ptr<const Regex::Code> code;
};

}  // namespace afterhours
