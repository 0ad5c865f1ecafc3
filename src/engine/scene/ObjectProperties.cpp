/*
 * Turns the keys of level data into changes of an object through a table that pairs each key with
 * a setter. A setter converts the value through As, which leaves the parsing to the type's Codec,
 * and writes the result to the object or its Transform. Set applies one key, while SetAll walks
 * the table and asks the map for each key, so the order of the table, not that of the map, decides
 * which setter runs first.
 */
#include "engine/scene/ObjectProperties.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/scene/LevelReader.h"
#include "engine/scene/Transform.h"

namespace afterhours {
namespace {

struct NamedAnchor {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

// clang-format off
constexpr NamedAnchor NamedAnchors[] = {
    {"top-left", {0, 1}, {0, 1}},     {"top", {.5f, 1}, {.5f, 1}},         {"top-right", {1, 1}, {1, 1}},
    {"left", {0, .5f}, {0, .5f}},     {"center", {.5f, .5f}, {.5f, .5f}},  {"right", {1, .5f}, {1, .5f}},
    {"bottom-left", {0, 0}, {0, 0}},  {"bottom", {.5f, 0}, {.5f, 0}},      {"bottom-right", {1, 0}, {1, 0}},
    {"stretch-top", {0, 1}, {1, 1}},  {"stretch-x", {0, .5f}, {1, .5f}},   {"stretch-bottom", {0, 0}, {1, 0}},
    {"stretch-left", {0, 0}, {0, 1}}, {"stretch-y", {.5f, 0}, {.5f, 1}},   {"stretch-right", {1, 0}, {1, 1}},
    {"stretch", {0, 0}, {1, 1}},
};
// clang-format on

template <class T>
T As(const Value& value) {
    T result{};
    LevelReader reader;
    Codec<T>::Read(result, value, reader);
    return result;
}

// Only the axes that stretch have margins; the others keep their position and size.
void SetMargins(Transform& transform, Margins margins) {
    // Starting from the present offsets lets an axis that does not stretch pass through SetOffsets
    // with its own values.
    Vec2 low = transform.OffsetMin();
    Vec2 high = transform.OffsetMax();
    if (transform.anchorMin.x != transform.anchorMax.x)
        std::tie(low.x, high.x) = std::pair(margins.left, -margins.right);
    // The far sides are negated because offsets count towards the right and the top. With margins
    // of 10 at the bottom and 20 at the top, low.y is 10 and high.y is -20, which SetOffsets turns
    // into a sizeDelta.y of -30.
    if (transform.anchorMin.y != transform.anchorMax.y)
        std::tie(low.y, high.y) = std::pair(margins.bottom, -margins.top);
    transform.SetOffsets(low, high);
}

// Takes a list of four numbers, min x, min y, max x and max y, or a name from NamedAnchors. A list
// leaves the pivot as it was; a name sets it too.
void SetAnchor(SceneObject& object, const Value& value) {
    Transform& transform = object.GetTransform();
    if (value.IsList()) {
        const auto corners = As<Vec4>(value);
        transform.anchorMin = {corners.x, corners.y};
        transform.anchorMax = {corners.z, corners.w};
    } else {
        const auto* named = std::ranges::find(NamedAnchors, value.AsText(), &NamedAnchor::name);
        // Relies on Fail to throw, since `named` would otherwise be read past the end of the
        // table.
        if (named == std::end(NamedAnchors)) value.Fail(Format("'{0}' is not the name of an anchor", value.text));
        transform.anchorMin = named->min;
        transform.anchorMax = named->max;
        // The pivot goes to the middle of the anchors: "top-right" gives (1, 1), and
        // "stretch-top", from (0, 1) to (1, 1), gives (.5, 1).
        transform.pivot = (named->min + named->max) / 2;
    }
    // Zero margins make the object fill its anchors on the axes that stretch, until a later `at`,
    // `size` or `margin` says otherwise.
    SetMargins(transform, {});
}

template <auto Member>
void SetTransform(SceneObject& object, const Value& value) {
    auto& field = object.GetTransform().*Member;
    field = As<std::remove_reference_t<decltype(field)>>(value);
}

struct Property {
    std::string_view key;
    void (*set)(SceneObject&, const Value&);
};

// The order matters to SetAll. `anchor` may overwrite the pivot, position and size, so it precedes
// their keys, and `margin` follows `pivot` because SetOffsets computes the position from it.
constexpr Property Properties[] = {
    {"name", [](SceneObject& object, const Value& value) { object.SetName(value.AsText()); }},
    {"active", [](SceneObject& object, const Value& value) { object.SetActive(value.AsBool()); }},
    {"tag", [](SceneObject& object, const Value& value) { object.tag = value.AsText(); }},
    {"layer", [](SceneObject& object, const Value& value) { object.layer = As<int>(value); }},
    {"anchor", SetAnchor},
    {"pivot", SetTransform<&Transform::pivot>},
    {"at", SetTransform<&Transform::anchoredPosition>},
    {"size", SetTransform<&Transform::sizeDelta>},
    {"margin", [](SceneObject& object, const Value& value) { SetMargins(object.GetTransform(), As<Margins>(value)); }},
    {"rotation", SetTransform<&Transform::rotation>},
    {"scale", SetTransform<&Transform::scale>},
};

}  // namespace

bool ObjectProperties::Exists(std::string_view key) {
    return std::ranges::find(Properties, key, &Property::key) != std::end(Properties);
}

void ObjectProperties::Set(SceneObject& object, std::string_view key, const Value& value) {
    // The check must come first, as the look-up below uses its result without testing for the end
    // of the table.
    if (!Exists(key)) value.Fail(Format("'{0}' is neither a field of a component here nor a key of an object", key));
    std::ranges::find(Properties, key, &Property::key)->set(object, value);
}

// Keys of the map that the table lacks are passed over without an error. If a bad value throws,
// the properties set before it stay set.
void ObjectProperties::SetAll(SceneObject& object, const Value& map) {
    for (const Property& property : Properties) {
        if (const Value* value = map.Find(property.key)) property.set(object, *value);
    }
}

}  // namespace afterhours
