/*
 * Compiles a pattern once and shares the result among copies of the Regex and the matches it
 * finds. A match copies the text of its groups, so it does not depend on the searched text, and
 * keeps the compiled pattern to look up group names.
 */
#include "engine/core/Regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <stdexcept>

#include "engine/core/Format.h"

namespace afterhours {
namespace {

PCRE2_SPTR Bytes(std::string_view text) {
    // An empty view may hold a null pointer; PCRE2 gets a real one instead.
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

}  // namespace

struct Regex::Code {
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> compiled;
};

Regex::Regex(std::string_view pattern) {
    constexpr auto Options = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF;
    int error = 0;
    size_t offset = 0;
    pcre2_code* compiled = pcre2_compile(Bytes(pattern), pattern.size(), Options, &error, &offset, nullptr);
    if (!compiled) {
        char reason[128];
        pcre2_get_error_message(error, reinterpret_cast<PCRE2_UCHAR*>(reason), sizeof reason);
        throw std::invalid_argument(Format("the pattern \"{0}\" is malformed at {1}: {2}", pattern, offset, reason));
    }
    code = std::make_shared<Code>(Code{{compiled, pcre2_code_free}});
}

bool Regex::IsMatch(std::string_view text) const {
    return static_cast<bool>(Find(text));
}

Match Regex::Find(std::string_view text, size_t from) const {
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create_from_pattern(code->compiled.get(), nullptr), pcre2_match_data_free);
    const int count = pcre2_match(code->compiled.get(), Bytes(text), text.size(), from, 0, data.get(), nullptr);
    Match match;
    // PCRE2 reports errors as well as plain misses with negative numbers, so both read as no
    // match.
    if (count <= 0) return match;

    const size_t* offsets = pcre2_get_ovector_pointer(data.get());
    // The count ends at the last group that took part. For (a)|(b), "b" gives 3 with group 1
    // unset, while "a" gives 2 and leaves group 2 to the range check of operator[].
    for (int group = 0; group < count; ++group) {
        const size_t start = offsets[2 * group], end = offsets[2 * group + 1];
        match.groups.emplace_back(start == PCRE2_UNSET ? "" : text.substr(start, end - start));
    }
    match.start = offsets[0];
    match.end = offsets[1];
    match.code = code;
    return match;
}

std::string Match::operator[](int group) const {
    return group >= 0 && group < std::ssize(groups) ? groups[group] : "";
}

std::string Match::operator[](std::string_view name) const {
    if (!code) return "";
    // PCRE2 reads the name up to a zero byte, which a view need not have.
    const std::string terminated(name);
    // An unknown name gives a negative number, which the other operator turns into an empty
    // string.
    return (*this)[pcre2_substring_number_from_name(code->compiled.get(), Bytes(terminated))];
}

}  // namespace afterhours
