/*
 * Reads, writes and copies an object through its list of named fields. Each entry holds a pointer
 * to the field and the operations for its type, so this code needs no knowledge of the types.
 * Reader::IsLevelData decides how strict a read is: level data fails on what it should not hold,
 * while records are mostly skipped over, cut or thinned out to fit.
 */
#include "engine/core/Fields.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Strings.h"

namespace afterhours {

Object& Reader::Resolve(const Value& name, WantedClass) {
    name.Fail("a record cannot refer to an object");
}

std::unique_ptr<Object> Reader::Create(const Value& className, WantedClass) {
    className.Fail("a record cannot name a class");
}

Fields& Fields::Action(std::string_view name, Callback action) {
    actions.emplace_back(name, std::move(action));
    return *this;
}

// Gives an empty Callback for an unknown name; of two actions with one name the first is found.
Callback Fields::FindAction(std::string_view name) const {
    const auto found = std::ranges::find(actions, name, [](const auto& action) { return action.first; });
    return found == actions.end() ? nullptr : found->second;
}

const Fields::Entry* Fields::Find(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? nullptr : &*found;
}

void Fields::Read(const Value& map, Reader& reader) const {
    for (const Value& entry : map.AsMap()) ReadOne(entry.key, entry, reader);
}

void Fields::ReadOne(std::string_view name, const Value& value, Reader& reader) const {
    const Entry* entry = Find(name);
    // In a record, an unknown key or a null leaves the object as it was. In level data a null goes
    // on to the codec, where a reference or an optional takes it as none.
    if (!reader.IsLevelData() && (!entry || value.IsNull())) return;
    if (!entry) {
        std::string known;
        for (const Entry& each : entries) known.append(" ").append(each.name);
        value.Fail(Format("unknown field; the fields here are:{0}", known));
    }
    entry->operations->read(entry->field, value, reader, entry->bounds);
}

void Fields::Bounds::Hold(std::string& text, const Value& value, const Reader& reader) const {
    if (text.size() <= length.bytes) return;
    if (reader.IsLevelData() || length.over == Length::Over::Damages) {
        value.Fail(Format("expected a text of at most {0} bytes", length.bytes));
    }
    text.resize(GraphemeCut(text, length.bytes));
}

// A record with too many entries passes, since ReadList drops the surplus.
void Fields::Bounds::Check(const Value& list, const Reader& reader) const {
    if (reader.IsLevelData() && list.AsList().size() > most.count) {
        list.Fail(Format("expected at most {0} entries", most.count));
    }
}

// Gives the indices to keep, in list order. For a, b, a, c and a count of 2, keeping the first
// gives 0 and 1; with Newest the later a stands, 1, 2 and 3 remain, and the last two are kept.
std::vector<std::size_t> Fields::KeptOnce(const std::vector<std::string>& identities, const AtMost& most,
                                          const Value& list, const Reader& reader) {
    const bool lastStands = most.copyThatStands == AtMost::Keep::Last;
    // The keys are views into identities, which must stay unchanged while the map is in use.
    std::unordered_map<std::string_view, std::size_t> standing;
    for (std::size_t index = 0; index < identities.size(); ++index) {
        const auto [copy, isFirst] = standing.try_emplace(identities[index], index);
        if (isFirst) continue;
        if (reader.IsLevelData()) list.AsList()[index].Fail("this entry is listed already, and may be listed once");
        if (lastStands) copy->second = index;
    }
    std::vector<std::size_t> stands;
    // A second pass over the list, because the map has no order of its own.
    for (std::size_t index = 0; index < identities.size(); ++index) {
        if (standing.at(identities[index]) == index) stands.push_back(index);
    }
    // Never more than there are, so the subtraction below cannot wrap.
    const std::size_t kept = std::min(stands.size(), most.count);
    const auto from =
        stands.begin() + static_cast<std::ptrdiff_t>(most.keep == AtMost::Keep::Last ? stands.size() - kept : 0);
    return {from, from + static_cast<std::ptrdiff_t>(kept)};
}

Value Fields::WriteOne(std::string_view name) const {
    const Entry* entry = Find(name);
    if (!entry) throw DataError(Format("no field is named {0}", name));
    return entry->operations->write(entry->field);
}

Value Fields::Write() const {
    Value map = Value::Of(Value::Kind::Map);
    for (const Entry& entry : entries) map.items.emplace_back(entry.operations->write(entry.field)).key = entry.name;
    return map;
}

// Fields are paired by position and not by name, so both lists must hold the same fields in the
// same order. A shorter original makes at() throw.
void Fields::CopyFrom(const Fields& original, const Remap& remap) const {
    for (size_t index = 0; index < entries.size(); ++index) {
        entries[index].operations->copy(entries[index].field, original.entries.at(index).field, remap);
    }
}

int detail::ReadEnum(const Value& value, std::span<const std::string_view> names, const Reader& reader) {
    int number = 0;
    if (!reader.IsLevelData()) {
        // The codec wants a Reader it may change, and this one is const; for a plain number the
        // base class will do.
        Reader plain;
        Codec<int>::Read(number, value, plain);
        return number;
    }
    if (value.IsList()) {
        // Flags are joined bit by bit: members with the values 1 and 4 give 5, and an empty list
        // gives 0.
        for (const Value& flag : value.items) number |= ReadEnum(flag, names, reader);
        return number;
    }
    const auto found = std::ranges::find(names, value.AsText());
    // The first name belongs to LowestEnumValue, so index 3 is the value 2. Numbers without a
    // member have empty names, which an empty text must not match.
    if (found != names.end() && !found->empty()) return static_cast<int>(found - names.begin()) + LowestEnumValue;

    std::string known;
    for (const std::string_view name : names) known.append(name.empty() ? "" : " ").append(name);
    value.Fail(Format("'{0}' is not one of:{1}", value.text, known));
}

}  // namespace afterhours
