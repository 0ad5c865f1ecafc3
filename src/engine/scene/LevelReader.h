#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

namespace afterhours {

class SceneObject;

// Resolves the names in level data. "@Name" is the nearest object of that name: it is looked for below the object being
// read, then below each of its ancestors in turn, but never outside the scene or template in whose file it is written.
class LevelReader final : public Reader {
public:
    // For a data asset, which lies in no tree.
    LevelReader() = default;
    // `top` is the root of the template, or none in a scene, whose roots are then given.
    LevelReader(SceneObject& object, SceneObject* top, const std::vector<SceneObject*>& sceneRoots)
        : object(&object), top(top), sceneRoots(&sceneRoots) {}

    bool IsLevelData() const override { return true; }
    Object& Resolve(const Value& name, WantedClass wanted) override;
    std::unique_ptr<Object> Create(const Value& className, WantedClass wanted) override;
    std::optional<Color> NamedColor(std::string_view name) override;

    // Follows "A/B", taking at each step the shallowest descendant of that name.
    static SceneObject& Descend(SceneObject& from, std::string_view path, const Value& where);

private:
    SceneObject& FindNearby(const Value& name) const;

    SceneObject* object = nullptr;
    SceneObject* top = nullptr;
    const std::vector<SceneObject*>* sceneRoots = nullptr;
};

}  // namespace afterhours
