#pragma once

#include <string_view>

#include "engine/core/Value.h"

namespace afterhours {

class SceneObject;

// The keys by which level data names, switches and places an object: `at`, `size`, `anchor` and the like.
namespace ObjectProperties {

bool Exists(std::string_view key);
// Throws DataError for an unknown key or a bad value.
void Set(SceneObject& object, std::string_view key, const Value& value);
// Sets those that a map has, in the order in which they build on each other.
void SetAll(SceneObject& object, const Value& map);

}  // namespace ObjectProperties
}  // namespace afterhours
