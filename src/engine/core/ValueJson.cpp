/*
 * Converts between JSON text and Value trees. The parser reports events to a builder, which keeps
 * the lists and maps still open on a stack and adds each to its parent when it closes; a key waits
 * in `nextKey` for the value after it. Writing walks the finished tree recursively.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Value.h"

namespace afterhours {
namespace {

using nlohmann::ordered_json;

// The 65th list or map open at once is refused, which also bounds how deep Append recurses for a
// parsed tree.
constexpr size_t DeepestNesting = 64;
constexpr int IndentWidth = 4;

// Keeps each number as it was written, so that the field that reads it rounds only once.
class JsonBuilder final : public ordered_json::json_sax_t {
public:
    bool null() override { return Add({}); }
    bool boolean(bool flag) override { return Add(Value::Of(Value::Kind::Bool, flag ? "true" : "false")); }
    bool number_integer(number_integer_t number) override { return AddNumber(std::to_string(number)); }
    bool number_unsigned(number_unsigned_t number) override { return AddNumber(std::to_string(number)); }
    bool number_float(number_float_t, const string_t& text) override { return AddNumber(text); }
    bool string(string_t& text) override { return Add(Value::Of(Value::Kind::Text, std::move(text))); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Value::Kind::Map); }
    bool start_array(size_t) override { return Open(Value::Kind::List); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        nextKey = std::move(name);
        return true;
    }
    // Throws instead of returning false, so that ParseJson cannot go on to return a half-built
    // document.
    bool parse_error(size_t position, const std::string&, const ordered_json::exception&) override {
        throw DataError("not valid JSON at byte " + std::to_string(position));
    }

    Value document;

private:
    bool AddNumber(std::string text) { return Add(Value::Of(Value::Kind::Number, std::move(text))); }

    // Taking the key also empties it, so items of a list and the document itself get none.
    bool Add(Value value) {
        value.key = std::exchange(nextKey, {});
        (open.empty() ? document : open.back().items.emplace_back()) = std::move(value);
        return true;
    }

    // The key is taken now, because the entries inside will use `nextKey` for their own.
    bool Open(Value::Kind kind) {
        if (open.size() == DeepestNesting) throw DataError("JSON is nested too deeply");
        open.push_back({.kind = kind, .key = std::exchange(nextKey, {})});
        return true;
    }

    // Puts back the key that Open took, for Add to use. In {"a":{"b":1}} the inner map takes "a",
    // the 1 takes "b", and the closing brace restores "a". The map must leave the stack first, or
    // Add would put it into itself.
    bool Close() {
        Value closed = std::move(open.back());
        open.pop_back();
        nextKey = closed.key;
        return Add(std::move(closed));
    }

    std::vector<Value> open;
    std::string nextKey;
};

// Letters beyond ASCII are written as they are, and malformed UTF-8 becomes U+FFFD where the
// default would throw.
std::string Quoted(const std::string& text) {
    return ordered_json(text).dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

void Append(std::string& out, const Value& value, bool pretty, int depth) {
    if (!value.IsList() && !value.IsMap()) {
        // Plain counts as text, so an unquoted 5 from YAML is written as "5" in quotes. Numbers
        // and booleans go out just as they are stored.
        out += value.IsText() ? Quoted(value.text) : value.IsNull() ? "null" : value.text;
        return;
    }
    const auto startLine = [&](int level) {
        if (pretty) out.append("\n").append(level * IndentWidth, ' ');
    };
    out += value.IsMap() ? '{' : '[';
    for (const Value& item : value.items) {
        if (&item != &value.items.front()) out += ',';
        startLine(depth + 1);
        if (value.IsMap()) out += Quoted(item.key) + (pretty ? ": " : ":");
        Append(out, item, pretty, depth + 1);
    }
    // An empty list or map stays on one line, as [] or {}. Otherwise the closing bracket lines up
    // with the line that opened it.
    if (!value.items.empty()) startLine(depth);
    out += value.IsMap() ? '}' : ']';
}

}  // namespace

Value Value::ParseJson(std::string_view text) {
    JsonBuilder builder;
    // The result needs no check, since errors in the text leave as a DataError thrown by the
    // builder.
    ordered_json::sax_parse(text, &builder);
    return std::move(builder.document);
}

std::string Value::ToJson(bool pretty) const {
    std::string out;
    Append(out, *this, pretty, 0);
    return out;
}

}  // namespace afterhours
