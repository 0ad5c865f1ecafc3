#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/platform/Files.h"

namespace afterhours::Files {

// Reads a record from a file of the player's, through ReadWhole: one that names none of the record's fields gives way
// to a good copy that does. Gives nothing for a file that is not there or is lost, and the reason for the latter in
// `error`.
template <Described Record>
std::optional<Record> ReadRecord(std::string_view name, std::string* error = nullptr) {
    const std::optional<std::string> text = ReadWhole(
        name,
        [](const std::string& content, std::string& why) {
            bool namesAField = false;
            if (!Json::Parse<Record>(content, &why, &namesAField)) return Verdict::Damaged;
            return namesAField ? Verdict::Whole : Verdict::HoldsNothing;
        },
        error);
    return text ? Json::Parse<Record>(*text) : std::nullopt;
}

}  // namespace afterhours::Files
