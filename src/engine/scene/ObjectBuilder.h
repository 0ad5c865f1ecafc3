#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Value.h"

namespace afterhours {

class Component;
class Scene;
class SceneObject;

// Builds objects from level data (docs/level-data.md): first the whole tree with its components, then their fields,
// which may refer to any part of it. Both functions throw DataError.
class ObjectBuilder {
public:
    static void BuildScene(Scene& scene, const Value& roots);
    static void BuildTemplate(SceneObject& root, const Value& source);

private:
    // One field waiting to be read. `top` is the root of the template whose file it comes from, or none for a scene's.
    struct Assignment {
        Component* component;
        std::string_view field;
        const Value* value;
        SceneObject* top;
    };

    // On this object, what its template says of one class is said of another.
    struct Replacement {
        const SceneObject* object;
        std::string_view replaced;
        std::string_view by;
    };

    void NoteReplacements(const SceneObject& object, const Value& source);
    std::string_view ReplacedClass(const SceneObject& object, std::string_view key) const;
    void Apply(SceneObject& object, const Value& source, SceneObject* top);
    void ApplyTemplate(SceneObject& object, const Value& name);
    void ApplyComponent(SceneObject& object, const Value& source, SceneObject* top);
    void ApplyOverride(SceneObject& object, const Value& entry, SceneObject* top);
    void ReadFields(const std::vector<SceneObject*>& sceneRoots) const;

    std::vector<Assignment> assignments;
    std::vector<Replacement> replacements;
    std::vector<const Value*> openTemplates;
};

}  // namespace afterhours
