#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Fields.h"

// Records, that is structs with a Describe, as JSON: keys in field order, every field written.
namespace afterhours::Json {

template <Described Record>
std::string Compact(Record record) {
    return Codec<Record>::Write(record).ToJson(false);
}

template <Described Record>
std::string Pretty(Record record) {
    return Codec<Record>::Write(record).ToJson(true);
}

// Missing keys keep their defaults and unknown ones are ignored. Gives nothing, and the reason in `error`, for a text
// that is not a JSON object or has a value of the wrong type. `namesAField` tells whether the object named any of the
// record's fields: one that names none, as `{}` does, holds nothing but the defaults.
template <Described Record>
std::optional<Record> Parse(std::string_view text, std::string* error = nullptr, bool* namesAField = nullptr) {
    try {
        const Value value = Value::ParseJson(text);
        if (!value.IsMap()) value.Fail("expected an object");
        Record record{};
        Reader reader;
        Codec<Record>::Read(record, value, reader);
        if (namesAField) {
            const Fields fields = Fields::Of(record);
            *namesAField =
                std::ranges::any_of(value.AsMap(), [&](const Value& entry) { return fields.Has(entry.key); });
        }
        return record;
    } catch (const DataError& failure) {
        if (error) *error = failure.what();
        return std::nullopt;
    }
}

// As Parse, for a text that must be read: one that cannot be throws its DataError, its message after the reader's own
// words for it, if it has some.
template <Described Record>
Record Read(std::string_view text, std::string_view failure = {}) {
    std::string error;
    std::optional<Record> record = Parse<Record>(text, &error);
    if (!record) throw DataError(std::string(failure) + error);
    return std::move(*record);
}

}  // namespace afterhours::Json
