/*
 * Turns the text kept in parsed values into typed ones, at the moment a field asks for it. Each
 * refusal goes through Fail, which puts what is known of file, line and key before the problem and
 * throws DataError.
 */
#include "engine/core/Value.h"

#include <charconv>
#include <cmath>

#include "engine/core/Format.h"

namespace afterhours {
namespace {

// The number must use up the whole text: "12px" stops at the p, and "1.5" read as a whole number
// stops at the point, so both fail. from_chars accepts "inf" and "nan" for floating types, hence
// the test for finite. A quoted YAML number is of kind Text and is refused.
template <class Number>
Number ParseNumber(const Value& value, std::string_view expected) {
    Number number{};
    const char* end = value.text.data() + value.text.size();
    const auto [stop, error] = std::from_chars(value.text.data(), end, number);
    const bool numeric = value.kind == Value::Kind::Number || value.kind == Value::Kind::Plain;
    if (!numeric || error != std::errc() || stop != end || !std::isfinite(number)) {
        value.Fail(Format("expected {0}, found '{1}'", expected, value.text));
    }
    return number;
}

}  // namespace

Value Value::Of(Kind kind, std::string text) {
    return {.kind = kind, .text = std::move(text)};
}

// YAML scalars arrive as Plain, so the text decides; "True" and "yes" are refused.
bool Value::AsBool() const {
    if ((kind != Kind::Bool && kind != Kind::Plain) || (text != "true" && text != "false")) {
        Fail("expected true or false");
    }
    return text == "true";
}

long long Value::AsInteger() const {
    return ParseNumber<long long>(*this, "a whole number");
}

double Value::AsDouble() const {
    return ParseNumber<double>(*this, "a number");
}

float Value::AsFloat() const {
    return ParseNumber<float>(*this, "a number");
}

const std::string& Value::AsText() const {
    if (!IsText()) Fail("expected a text");
    return text;
}

const std::vector<Value>& Value::AsList() const {
    if (!IsList()) Fail("expected a list");
    return items;
}

const std::vector<Value>& Value::AsMap() const {
    if (!IsMap() && !IsNull()) Fail("expected a map of names and values");
    return items;
}

// Searches in the order written. The result points into this value's items and lasts only while
// they stay unchanged.
const Value* Value::Find(std::string_view entryKey) const {
    for (const Value& entry : AsMap()) {
        if (entry.key == entryKey) return &entry;
    }
    return nullptr;
}

const Value& Value::Require(std::string_view entryKey) const {
    const Value* entry = Find(entryKey);
    if (!entry) Fail(Format("'{0}' is missing", entryKey));
    return *entry;
}

// A full message reads "level.yaml:12: speed: expected a number, found 'fast'". Without a file it
// starts at the key, and without a key at the problem.
void Value::Fail(std::string_view problem) const {
    const std::string place = file ? Format("{0}:{1}: ", *file, line) : "";
    throw DataError(Format("{0}{1}{2}", place, key.empty() ? "" : key + ": ", problem));
}

}  // namespace afterhours
