#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "engine/platform/Files.h"

// The texts and lists of a player's file, found by walking its JSON and the state texts nested in it as strings, so
// that a new field is met without a word here; and the texts and lists that a file far beyond play may hold in them.
namespace afterhours::TextsAndLists {

// A text or a list, by its keys from the top, with `>` where a state text is entered.
struct Spot {
    std::string name;
    bool isList;
    bool isNested;
};

// A text that holds a state text is walked into, not counted as a text.
inline bool IsStateText(const Value& value) {
    return value.kind == Value::Kind::Text && value.text.starts_with('{');
}

// Calls `visit` with every text and list below the value until it gives true; it may change them. Gives whether it did.
inline bool Walk(Value& value, const std::string& name, bool nested,
                 const std::function<bool(Value&, const Spot&)>& visit) {
    if (IsStateText(value)) {
        Value inside = Value::ParseJson(value.text);
        const bool stopped = Walk(inside, name + ">", true, visit);
        value.text = inside.ToJson(false);
        return stopped;
    }
    if (value.kind == Value::Kind::Text && visit(value, {name, false, nested})) return true;
    if (value.IsList() && visit(value, {name, true, nested})) return true;
    for (Value& item : value.items) {
        const std::string inner =
            item.key.empty() ? name : name + (name.empty() || name.ends_with('>') ? "" : "/") + item.key;
        if (Walk(item, inner, nested, visit)) return true;
    }
    return false;
}

// Each of them once, the first that the walk meets of each name.
inline std::vector<Spot> EachSpot(const std::string& json) {
    Value root = Value::ParseJson(json);
    std::vector<Spot> spots;
    Walk(root, "", false, [&](Value&, const Spot& spot) {
        if (std::ranges::find(spots, spot.name, &Spot::name) == spots.end()) spots.push_back(spot);
        return false;
    });
    return spots;
}

// The JSON with the first value of each spot's name changed by `change`.
inline std::string Changed(const std::string& json, const std::vector<Spot>& spots,
                           const std::function<void(Value&)>& change) {
    Value root = Value::ParseJson(json);
    for (const Spot& spot : spots) {
        Walk(root, "", false, [&](Value& value, const Spot& met) {
            if (met.name != spot.name || met.isList != spot.isList) return false;
            change(value);
            return true;
        });
    }
    return root.ToJson(true);
}

// The first value of the spot's name, if the JSON has one.
inline std::optional<Value> Find(const std::string& json, const Spot& spot) {
    Value root = Value::ParseJson(json);
    std::optional<Value> found;
    Walk(root, "", false, [&](Value& value, const Spot& met) {
        if (met.name != spot.name || met.isList != spot.isList) return false;
        found = value;
        return true;
    });
    return found;
}

// A letter of three bytes, so that a text cut inside one shows.
inline constexpr std::string_view Letter = "长";

inline std::string Letters(std::size_t bytes) {
    std::string text(Letter);
    while (text.size() < bytes) text += text;
    return text.substr(0, bytes / Letter.size() * Letter.size());
}

// Far beyond what play writes, and beyond what a file may hold before it is refused unread.
inline constexpr std::size_t HugeText = 10 << 20;
inline constexpr std::size_t HugeList = 100'000;
// Longer than any text that play writes but a state text, yet small enough for every field of a file to hold one.
inline constexpr std::size_t LongText = 4096;
// More entries than any list that play writes, yet few enough for a file to hold.
inline constexpr std::size_t LongList = 300;

// The JSON with the spots' texts or lists made that long. A list repeats its first entry, or the least of its kind
// (`{}`, `0`) when there are a hundred thousand; one that has none is given texts.
inline std::string Lengthened(const std::string& json, const std::vector<Spot>& spots, std::size_t textBytes,
                              std::size_t listEntries) {
    // Letters need no escapes however deeply they nest, so the texts are put in at the end, once.
    constexpr std::string_view Mark = "@TEXT@";
    const std::string text = Changed(json, spots, [=](Value& value) {
        if (!value.IsList()) {
            value.text = Mark;
            return;
        }
        Value entry = value.items.empty() ? Value::Of(Value::Kind::Text, std::string(Letter)) : value.items[0];
        if (listEntries == HugeList && !value.items.empty()) {
            const bool isNumber = entry.kind == Value::Kind::Number;
            entry = Value::Of(entry.kind, isNumber ? "0" : entry.kind == Value::Kind::Bool ? "false" : "");
        }
        value.items.assign(listEntries, entry);
    });
    const std::string letters = Letters(textBytes);
    std::string lengthened;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(Mark, from)) != std::string::npos; from = at + Mark.size()) {
        lengthened.append(text, from, at - from).append(letters);
    }
    return lengthened.append(text, from);
}

// What a reader keeps of a spot that was lengthened: fewer entries than it was given, or no longer a text than the
// longest that play writes but a state text; cut where a letter ends, if it was cut. The game may write a text of its
// own in its place.
inline bool IsHeld(const std::optional<Value>& kept) {
    if (!kept) return true;
    if (kept->IsList()) return kept->items.size() < LongList;
    std::string_view text = kept->text;
    if (text.size() >= 1024) return false;
    if (!text.starts_with(Letter)) return true;
    while (text.starts_with(Letter)) text.remove_prefix(Letter.size());
    return text.empty();
}

}  // namespace afterhours::TextsAndLists
