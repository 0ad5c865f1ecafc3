#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"

namespace afterhours {

class Fields;

// The class that a reference field wants.
struct WantedClass {
    const std::type_info& type;
    bool (*accepts)(const Object&);

    template <class T>
    static WantedClass Of() {
        return {typeid(T), [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; }};
    }
};

// Gives meaning to the names in the data that is being read. This base serves stored records, which hold no names and
// may hold keys that no field knows.
class Reader {
public:
    virtual ~Reader() = default;

    virtual bool IsLevelData() const { return false; }
    virtual Object& Resolve(const Value& name, WantedClass wanted);
    virtual std::unique_ptr<Object> Create(const Value& className, WantedClass wanted);
    virtual std::optional<Color> NamedColor(std::string_view /*name*/) { return std::nullopt; }
};

// From each original to its copy, while a tree of objects is cloned.
using Remap = std::unordered_map<const Object*, Object*>;

// How a field of type T is read, written and copied. Specialise it to make a new type usable as a field.
template <class T>
struct Codec;

template <class T>
concept Number =
    std::same_as<T, int> || std::same_as<T, std::int64_t> || std::same_as<T, float> || std::same_as<T, double>;

// A number of a record: an enumeration is written as one.
template <class T>
concept Numbered = Number<T> || std::is_enum_v<T>;

// The numbers that play can reach in a number field, or in each number of a list. A record that is read holds one
// outside them to the nearer end, for what the player's files say may be anything; in level data it is an error.
struct Within {
    double low;
    double high;
};

// The most entries that play can put in a list. A record that is read keeps the first ones, or the last ones of a list
// that keeps its newest, and drops the rest, so that a file cannot make a load take as long as it likes; in level data
// more is an error.
//
// A list whose entries are each meant once, such as a list of ids, loses its repeats as it is read, before it is held
// to its count, so that copies of one entry cannot crowd out the others. Records are the same entry when the fields
// that name them are the same, or when all of them is. Of an entry's copies the first stands, in its place, or the last
// in a list whose later copy is restored over an earlier one, or which keeps its newest. In level data a repeat is an
// error.
struct AtMost {
    enum class Keep { First, Last };

    std::size_t count;
    Keep keep = Keep::First;
    bool once = false;
    Keep copyThatStands = Keep::First;
    // The fields that together name a record of a list meant once; none for the whole entry.
    std::array<std::string_view, 2> namedBy{};

    constexpr AtMost Once(std::string_view field = {}, std::string_view alsoBy = {}) const {
        AtMost held = *this;
        held.once = true;
        held.namedBy = {field, alsoBy};
        return held;
    }
    constexpr AtMost LastCopyStands() const {
        AtMost held = *this;
        held.copyThatStands = Keep::Last;
        return held;
    }
    constexpr AtMost Newest() const {
        AtMost held = LastCopyStands();
        held.keep = Keep::Last;
        return held;
    }
};

// The most bytes of UTF-8 that play writes in a text, or in each text of a list. A record that is read cuts a longer
// name or time after its last whole grapheme within them; a text that means nothing cut, such as an object's state in
// JSON, makes its record damaged instead. In level data a longer text is an error.
struct Length {
    enum class Over { Cut, Damages };

    std::size_t bytes;
    Over over = Over::Cut;
};

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {
    using Item = T;
};

template <class T>
concept Described = requires(T record, Fields& fields) {
    record.Describe(fields);
};

// The fields of one object or record. A class lists them once, in `void Describe(Fields& fields)`:
//     fields("canvasGroup", canvasGroup)("tipPrefabs", tipPrefabs);
// and that list loads level data, clones objects, and writes and reads JSON records.
class Fields {
public:
    template <class T>
    static Fields Of(T& described) {
        Fields fields;
        described.Describe(fields);
        return fields;
    }

    template <class T>
    Fields& operator()(std::string_view name, T& field) {
        entries.push_back({name, &field, &OperationsOf<T>});
        return *this;
    }
    template <Numbered T>
    Fields& operator()(std::string_view name, T& field, Within range) {
        entries.push_back({name, &field, &OperationsOf<T>, {.range = range}});
        return *this;
    }
    template <class T>
    Fields& operator()(std::string_view name, std::vector<T>& field, AtMost most) {
        entries.push_back({name, &field, &OperationsOf<std::vector<T>>, {.most = most}});
        return *this;
    }
    template <Number T>
    Fields& operator()(std::string_view name, std::vector<T>& field, AtMost most, Within range) {
        entries.push_back({name, &field, &OperationsOf<std::vector<T>>, {range, most}});
        return *this;
    }
    Fields& operator()(std::string_view name, std::string& field, Length length) {
        entries.push_back({name, &field, &OperationsOf<std::string>, {.length = length}});
        return *this;
    }
    Fields& operator()(std::string_view name, std::vector<std::string>& field, AtMost most, Length length) {
        entries.push_back({name, &field, &OperationsOf<std::vector<std::string>>, {.most = most, .length = length}});
        return *this;
    }

    // Offers a method to the events that level data binds, as in `onClick: ["@Notice.Close"]`.
    Fields& Action(std::string_view name, Callback action);
    Callback FindAction(std::string_view name) const;

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    // Throws DataError for a name that no field has.
    Value WriteOne(std::string_view name) const;
    // Fields that the map does not name keep their values. Throws DataError.
    void Read(const Value& map, Reader& reader) const;
    void ReadOne(std::string_view name, const Value& value, Reader& reader) const;
    Value Write() const;
    void CopyFrom(const Fields& original, const Remap& remap) const;

private:
    // What a field declares that play can reach. Without a declaration, anything its type holds.
    struct Bounds {
        Within range{-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
        AtMost most{std::numeric_limits<std::size_t>::max()};
        Length length{std::numeric_limits<std::size_t>::max()};

        template <Numbered T>
        void Hold(T& field, const Value& value, const Reader& reader) const {
            const double number = static_cast<double>(field);
            if (number >= range.low && number <= range.high) return;
            if (reader.IsLevelData()) value.Fail(Format("expected a number from {0} to {1}", range.low, range.high));
            const double nearer = number < range.low ? range.low : range.high;
            if constexpr (std::is_enum_v<T>) {
                field = static_cast<T>(static_cast<std::underlying_type_t<T>>(nearer));
            } else {
                field = static_cast<T>(nearer);
            }
        }
        void Hold(std::string& text, const Value& value, const Reader& reader) const;
        // Level data may not list more than play can make.
        void Check(const Value& list, const Reader& reader) const;
    };

    struct Operations {
        void (*read)(void* field, const Value&, Reader&, const Bounds&);
        Value (*write)(void* field);
        void (*copy)(void* field, void* original, const Remap&);
    };

    struct Entry {
        std::string_view name;
        void* field;
        const Operations* operations;
        Bounds bounds{};
    };

    const Entry* Find(std::string_view name) const;

    // The places of the entries that a read of a list meant once keeps, from what tells each apart.
    static std::vector<std::size_t> KeptOnce(const std::vector<std::string>& identities, const AtMost& most,
                                             const Value& list, const Reader& reader);
    // What tells one entry of a list from another: its naming field, or all of it, as written.
    template <class T>
    static std::string IdentityOf(T& entry, const std::array<std::string_view, 2>& namedBy) {
        if constexpr (std::same_as<T, std::string>) {
            return entry;
        } else if constexpr (Described<T>) {
            if (!namedBy[0].empty()) {
                const Fields fields = Of(entry);
                std::string identity = fields.WriteOne(namedBy[0]).ToJson(false);
                if (!namedBy[1].empty()) identity.append(",").append(fields.WriteOne(namedBy[1]).ToJson(false));
                return identity;
            }
        }
        return Codec<T>::Write(entry).ToJson(false);
    }

    template <class T>
    static void ReadList(std::vector<T>& read, const Value& list, Reader& reader, const Bounds& bounds) {
        const std::vector<Value>& items = list.AsList();
        bounds.Check(list, reader);
        const AtMost& most = bounds.most;
        const bool keepsLast = most.keep == AtMost::Keep::Last;
        read.clear();
        if (!most.once) {
            const std::size_t kept = std::min(items.size(), most.count);
            for (std::size_t index = keepsLast ? items.size() - kept : 0; read.size() < kept; ++index) {
                ReadAs<T>(&read.emplace_back(), items[index], reader, bounds);
            }
            return;
        }
        // Which copy of an entry stands depends on all of them, so each is read; the size of a file bounds them.
        std::vector<T> all(items.size());
        std::vector<std::string> identities;
        identities.reserve(items.size());
        for (std::size_t index = 0; index < items.size(); ++index) {
            ReadAs<T>(&all[index], items[index], reader, bounds);
            identities.push_back(IdentityOf(all[index], most.namedBy));
        }
        for (const std::size_t kept : KeptOnce(identities, most, list, reader)) read.push_back(std::move(all[kept]));
    }

    template <class T>
    static void ReadAs(void* field, const Value& value, Reader& reader, const Bounds& bounds) {
        T& read = *static_cast<T*>(field);
        if constexpr (IsList<T>::value) {
            ReadList(read, value, reader, bounds);
        } else {
            Codec<T>::Read(read, value, reader);
            if constexpr (Numbered<T> || std::same_as<T, std::string>) bounds.Hold(read, value, reader);
        }
    }
    template <class T>
    static Value WriteAs(void* field) {
        return Codec<T>::Write(*static_cast<T*>(field));
    }
    template <class T>
    static void CopyAs(void* field, void* original, const Remap& remap) {
        Codec<T>::Copy(*static_cast<T*>(field), *static_cast<T*>(original), remap);
    }
    template <class T>
    static constexpr Operations OperationsOf{ReadAs<T>, WriteAs<T>, CopyAs<T>};

    std::vector<Entry> entries;
    std::vector<std::pair<std::string_view, Callback>> actions;
};

template <class T, class... Choices>
concept OneOf = (std::same_as<T, Choices> || ...);

template <class T>
concept PlainField =
    OneOf<T, bool, int, std::int64_t, float, double, std::string, Vec2, Vec4, Rect, Margins, Color, Curve>;

// Vectors, rectangles and margins are lists of numbers; one number stands for all of a vector's or margin's.
template <PlainField T>
struct Codec<T> {
    static void Read(T& field, const Value& value, Reader& reader);
    static Value Write(const T& field);
    static void Copy(T& field, const T& original, const Remap&) { field = original; }
};

namespace detail {
int ReadEnum(const Value& value, std::span<const std::string_view> names, const Reader& reader);
}

// A number in records; a member's name in level data, or a list of names for a set of flags.
template <class T>
struct EnumCodec {
    static void Read(T& field, const Value& value, Reader& reader) {
        field = static_cast<T>(detail::ReadEnum(value, detail::EnumNames<T>, reader));
    }
    static Value Write(T field) { return Codec<int>::Write(static_cast<int>(field)); }
    static void Copy(T& field, T original, const Remap&) { field = original; }
};

template <class T>
struct RecordCodec {
    static void Read(T& field, const Value& value, Reader& reader) { Fields::Of(field).Read(value, reader); }
    static Value Write(T& field) { return Fields::Of(field).Write(); }
    static void Copy(T& field, T& original, const Remap& remap) {
        Fields::Of(field).CopyFrom(Fields::Of(original), remap);
    }
};

// Chosen here and not by further constrained specialisations, to which g++ 12 gives internal linkage.
template <class T>
struct Codec : std::conditional_t<std::is_enum_v<T>, EnumCodec<T>, RecordCodec<T>> {};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& field, const Value& value, Reader& reader) {
        field.clear();
        for (const Value& item : value.AsList()) Codec<T>::Read(field.emplace_back(), item, reader);
    }
    static Value Write(std::vector<T>& field) {
        Value list = Value::Of(Value::Kind::List);
        for (T& item : field) list.items.push_back(Codec<T>::Write(item));
        return list;
    }
    static void Copy(std::vector<T>& field, std::vector<T>& original, const Remap& remap) {
        field.clear();
        for (T& item : original) Codec<T>::Copy(field.emplace_back(), item, remap);
    }
};

// Unset, it is written as T's defaults, for records never hold null.
template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& field, const Value& value, Reader& reader) {
        if (value.IsNull()) return field.reset();
        Codec<T>::Read(field ? *field : field.emplace(), value, reader);
    }
    static Value Write(std::optional<T>& field) {
        T fallback{};
        return Codec<T>::Write(field ? *field : fallback);
    }
    static void Copy(std::optional<T>& field, std::optional<T>& original, const Remap& remap) {
        field.reset();
        if (original) Codec<T>::Copy(field.emplace(), *original, remap);
    }
};

// "@Name" is an object of the same scene or template; any other text names an asset or a template; `~` is none.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& field, const Value& value, Reader& reader) {
        field = value.IsNull() ? nullptr : dynamic_cast<T*>(&reader.Resolve(value, WantedClass::Of<T>()));
    }
    static Value Write(const Ref<T>& field) { return Value::Of(Value::Kind::Text, field ? BareName(typeid(T)) : ""); }
    static void Copy(Ref<T>& field, const Ref<T>& original, const Remap& remap) {
        const auto copy = remap.find(dynamic_cast<const Object*>(original.Get()));
        field = copy == remap.end() ? original.Get() : dynamic_cast<T*>(copy->second);
    }
};

// A new object of the same registered class.
std::unique_ptr<Object> CreateLike(const Object& original);

// A record of any registered class derived from T, named by its `class` key.
template <Described T>
struct Codec<std::unique_ptr<T>> {
    static void Read(std::unique_ptr<T>& field, const Value& value, Reader& reader) {
        field.reset(static_cast<T*>(reader.Create(value.Require("class"), WantedClass::Of<T>()).release()));
        for (const Value& entry : value.AsMap()) {
            if (entry.key != "class") Fields::Of(*field).ReadOne(entry.key, entry, reader);
        }
    }
    static Value Write(std::unique_ptr<T>& field) { return field ? Fields::Of(*field).Write() : Value(); }
    static void Copy(std::unique_ptr<T>& field, std::unique_ptr<T>& original, const Remap& remap) {
        field.reset(original ? static_cast<T*>(CreateLike(*original).release()) : nullptr);
        if (field) Codec<T>::Copy(*field, *original, remap);
    }
};

}  // namespace afterhours
