#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace afterhours {

// A fault in level data or in a stored record. Its message starts with the file and line when they are known.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A piece of YAML or JSON, as parsed.
struct Value {
    // A YAML scalar without quotes is `Plain`: the field that reads it decides what it means.
    enum class Kind { Null, Bool, Number, Text, Plain, List, Map };

    // Both throw DataError.
    static Value ParseYaml(std::string_view text, const std::string& fileName);
    static Value ParseJson(std::string_view text);

    static Value Of(Kind kind, std::string text = {});

    std::string ToJson(bool pretty) const;

    bool IsNull() const { return kind == Kind::Null; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }
    bool IsText() const { return kind == Kind::Text || kind == Kind::Plain; }

    // Each throws DataError for a value of another kind.
    bool AsBool() const;
    long long AsInteger() const;
    double AsDouble() const;
    float AsFloat() const;
    const std::string& AsText() const;
    const std::vector<Value>& AsList() const;
    // The entries in the order written, each with its `key`. Nothing at all counts as an empty map.
    const std::vector<Value>& AsMap() const;

    const Value* Find(std::string_view entryKey) const;
    const Value& Require(std::string_view entryKey) const;
    [[noreturn]] void Fail(std::string_view problem) const;

    Kind kind = Kind::Null;
    std::string key;
    std::string text;
    std::vector<Value> items;
    std::shared_ptr<const std::string> file;
    int line = 0;
};

}  // namespace afterhours
