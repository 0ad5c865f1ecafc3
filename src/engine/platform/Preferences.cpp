/*
 * Keeps typed values by key in memory and mirrors them in a JSON file. The Store fills its map
 * from the file when it is constructed; after that, reads and changes touch the map alone, and the
 * disk is written only by Save, if `changed` is set. A value's type is kept with it: the map holds
 * a variant, and the file has one list for each type.
 */
#include "engine/platform/Preferences.h"

#include <map>
#include <set>
#include <variant>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/platform/RecordFile.h"

namespace afterhours {
namespace {

constexpr std::string_view FileName = "preferences.json";

using Stored = std::variant<int, float, std::string>;

// The game keeps some forty keys, and a text no larger than a run's save from before saves had files of their own.
constexpr AtMost Keys = AtMost{512}.Once("key").LastCopyStands();
constexpr Length KeyLength{128};
constexpr Length TextLength{256 * 1024, Length::Over::Damages};

template <class T>
struct Entry {
    void Describe(Fields& fields) {
        // Only text has a length to limit, so the value's field is described differently for
        // strings.
        if constexpr (std::same_as<T, std::string>) {
            fields("key", key, KeyLength)("value", value, TextLength);
        } else {
            fields("key", key, KeyLength)("value", value);
        }
    }

    std::string key;
    T value{};
};

struct Record {
    void Describe(Fields& fields) { fields("ints", ints, Keys)("floats", floats, Keys)("strings", strings, Keys); }

    // The value's type picks the list; Written relies on these overloads when it visits the
    // variant.
    void Add(const std::string& key, int value) { ints.push_back({key, value}); }
    void Add(const std::string& key, float value) { floats.push_back({key, value}); }
    void Add(const std::string& key, const std::string& value) { strings.push_back({key, value}); }

    std::vector<Entry<int>> ints;
    std::vector<Entry<float>> floats;
    std::vector<Entry<std::string>> strings;
};

// A damaged file gives way to its last good copy; with none, the preferences start afresh.
Record ReadRecord() {
    std::string error;
    if (std::optional<Record> record = Files::ReadRecord<Record>(FileName, &error)) return *record;
    // No record and no error means that the file is not there, as on a first start, which deserves
    // no warning.
    if (!error.empty()) Log::Warning("The preferences are unreadable and start afresh: {0}", error);
    return {};
}

struct Store {
    Store() {
        Files::Claim(FileName);
        const Record record = ReadRecord();
        // The three lists share one map, so a key that stands in several keeps the value read
        // last: a string wins over a float, and a float over an int.
        for (const auto& [key, value] : record.ints) values[key] = value;
        for (const auto& [key, value] : record.floats) values[key] = value;
        for (const auto& [key, value] : record.strings) values[key] = value;
    }

    // Every list is written as a read keeps it: none holds more than Keys.count of a kind. Only an edited file can
    // bring so many, and then the keys that the game has neither asked for nor set since it started give way.
    Record Written() {
        Record record;
        for (const auto& entry : values)
            std::visit([&](const auto& value) { record.Add(entry.first, value); }, entry.second);
        // HoldToKeys may erase from `values`, so it has to run after the loop over them.
        HoldToKeys(record.ints);
        HoldToKeys(record.floats);
        HoldToKeys(record.strings);
        return record;
    }

    template <class T>
    void HoldToKeys(std::vector<Entry<T>>& entries) {
        std::vector<Entry<T>> kept;
        // Subtracting the smaller number keeps the unsigned result from wrapping. With a limit of
        // 512, 500 entries give 0 and 515 give 3; the first three entries in key order that are
        // not in `used` are then dropped.
        std::size_t over = entries.size() - std::min(entries.size(), Keys.count);
        for (Entry<T>& entry : entries) {
            if (over > 0 && !used.contains(entry.key)) {
                --over;
                // Dropped from memory too, so that Get answers now as it would after reading the
                // written file.
                values.erase(entry.key);
            } else {
                kept.push_back(std::move(entry));
            }
        }
        entries = std::move(kept);
    }

    std::map<std::string, Stored, std::less<>> values;
    std::set<std::string, std::less<>> used;
    bool changed = false;
};

template <class T>
T Get(std::string_view key, T fallback) {
    Store& store = Service<Store>();
    // Asking for a key marks it as used even if it has no value. The lookup takes the string_view
    // as it is, so a string is built only the first time a key is seen.
    if (!store.used.contains(key)) store.used.emplace(key);
    const auto& values = store.values;
    const auto found = values.find(key);
    return found != values.end() && std::holds_alternative<T>(found->second) ? std::get<T>(found->second) : fallback;
}

void Set(std::string_view key, const Stored& value) {
    Store& store = Service<Store>();
    if (!store.used.contains(key)) store.used.emplace(key);
    // An existing entry is left as it was, so its old value can still be compared below. Variants
    // of different types are unequal: setting 1.0f over the int 1 counts as a change.
    const auto [entry, isNew] = store.values.try_emplace(std::string(key), value);
    store.changed |= isNew || entry->second != value;
    entry->second = value;
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    // The fallback becomes a std::string so that Get looks for a type that Stored can hold;
    // SetString converts for the same reason.
    return Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Preferences::Has(std::string_view key) {
    // True for a value of any type, so GetInt may still give its fallback. Unlike Get, this does
    // not mark the key as used.
    return Service<Store>().values.contains(key);
}

void Preferences::Delete(std::string_view key) {
    Store& store = Service<Store>();
    // Deleting a key that is not there leaves `changed` as it was and so causes no write.
    store.changed |= store.values.erase(std::string(key)) > 0;
}

bool Preferences::Save() {
    return static_cast<bool>(Save(Files::Asker::Game));
}

FileResult Preferences::Save(Files::Asker asker) {
    Store& store = Service<Store>();
    if (!store.changed) return {};
    FileResult written = Files::Write(FileName, Json::Pretty(store.Written()), asker);
    if (!written) Log::Error("The preferences were not saved: {0}", written.error);
    store.changed = !written;
    return written;
}

}  // namespace afterhours
