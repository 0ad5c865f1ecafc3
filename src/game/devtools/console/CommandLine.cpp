/*
 * Normalises a typed command once, in the constructor, and then cuts names and values out of it
 * around a keyword. The lookups are const and return nullopt when the keyword is not where they
 * expect it, so a caller can try one form after another on the same command.
 */
#include "game/devtools/console/CommandLine.h"

#include "engine/core/Strings.h"

namespace afterhours {
namespace {

constexpr std::u32string_view Separators = U"+＋:： \t";
// Each entry is an opening mark followed by its closing mark.
constexpr std::u32string_view QuotePairs[] = {U"“”", U"\"\"", U"''"};

std::string CleanValue(std::string_view value) {
    std::u32string letters = CodePoints(Trim(value));
    // If there are only separators, the search gives npos, and npos + 1 wraps to 0, so the whole
    // text is erased. Working on code points keeps a wide sign from being cut in the middle of its
    // UTF-8 bytes.
    letters.erase(letters.find_last_not_of(Separators) + 1);
    letters.erase(0, letters.find_first_not_of(Separators));
    return Trim(ToUtf8(letters));
}

std::string CleanName(std::string_view name) {
    const std::u32string letters = CodePoints(CleanValue(name));
    for (const std::u32string_view quotes : QuotePairs) {
        // At least two letters are needed, or a lone quotation mark would count as both ends of a
        // pair.
        if (letters.size() > 1 && letters.front() == quotes.front() && letters.back() == quotes.back())
            return Trim(ToUtf8(letters.substr(1, letters.size() - 2)));
    }
    return ToUtf8(letters);
}

}  // namespace

CommandLine::CommandLine(std::string_view typed) {
    const std::string narrow = Replace(Replace(typed, "\u3000", " "), "＋", "+");
    // Splitting and joining again turns a run of spaces into a single one.
    text = Join(Split(Trim(narrow), " ", EmptyParts::Skip), " ");
}

std::optional<std::string> CommandLine::ValueAfter(std::string_view keyword) const {
    if (!text.starts_with(keyword)) return std::nullopt;
    return CleanValue(text.substr(keyword.size()));
}

std::optional<CommandLine::NameAndValue> CommandLine::Around(std::string_view keyword) const {
    // The first occurrence counts, so a name that contains the keyword is cut short there.
    const std::size_t at = text.find(keyword);
    if (at == std::string::npos) return std::nullopt;
    std::string name = CleanName(text.substr(0, at));
    if (name.empty()) return std::nullopt;
    return NameAndValue{std::move(name), CleanValue(text.substr(at + keyword.size()))};
}

std::optional<std::string> CommandLine::NameBefore(std::string_view keyword) const {
    if (!text.ends_with(keyword)) return std::nullopt;
    std::string name = CleanName(text.substr(0, text.size() - keyword.size()));
    if (name.empty()) return std::nullopt;
    return name;
}

std::optional<std::string> CommandLine::NameBetween(std::string_view prefix, std::string_view keyword) const {
    const auto name = NameBefore(keyword);
    // A name shorter than the prefix gives a shorter piece, which does not match.
    if (!name || !EqualsIgnoringCase(name->substr(0, prefix.size()), prefix)) return std::nullopt;
    return CleanName(name->substr(prefix.size()));
}

}  // namespace afterhours
