/*
 * Deep-copies a scene object with everything below it and then wakes the copy. Cloner maps each
 * original to its twin while it builds the new tree, and uses that map when it copies the fields,
 * so a reference from one child to another ends up between their twins. Only then is the copy
 * refreshed, which lets its hooks run.
 */
#include <vector>

#include "engine/core/Fields.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace afterhours {

// Copies a tree in two passes: first its objects and components, then their fields, which may point anywhere in it.
class Cloner {
public:
    SceneObject& Clone(const SceneObject& original, SceneObject* parent) {
        std::unique_ptr<SceneObject> copy = CopyTree(original);
        for (const auto& [from, to] : pairs) Fields::Of(*to).CopyFrom(Fields::Of(*from), remap);
        // Placed only once the copying is over, so a parent that lies inside the original does not
        // make the copy contain itself.
        return SceneObject::Place(std::move(copy), parent, Scenes::Active());
    }

    Component* CopyOf(const Component* original) { return static_cast<Component*>(remap[original]); }

private:
    std::unique_ptr<SceneObject> CopyTree(const SceneObject& original) {
        std::unique_ptr<SceneObject> copy(new SceneObject(original.name));
        copy->tag = original.tag;
        copy->layer = original.layer;
        copy->activeSelf = original.activeSelf;
        remap[&original] = copy.get();
        for (const auto& component : original.components) {
            const bool isTransform = component.get() == original.transform;
            // The new object already has a transform, so that one is paired up instead of being
            // added a second time.
            Component& twin = isTransform ? *copy->transform : copy->Add(*component->componentClass);
            twin.enabled = component->enabled;
            remap[component.get()] = &twin;
            pairs.emplace_back(component.get(), &twin);
        }
        for (SceneObject* child : original.Children()) {
            SceneObject::Place(CopyTree(*child), copy.get(), Scenes::Active());
        }
        return copy;
    }

    Remap remap;
    std::vector<std::pair<Component*, Component*>> pairs;
};

SceneObject* Instantiate(SceneObject* original, ObjectOf parent) {
    return Instantiate(original, parent, nullptr);
}

SceneObject* Instantiate(SceneObject* original, ObjectOf parent, const std::function<void(SceneObject&)>& prepare) {
    if (!original) return nullptr;
    SceneObject& copy = Cloner().Clone(*original, parent);
    // Sees the copied fields and runs ahead of Refresh, so what it sets is there when OnCreated
    // runs.
    if (prepare) prepare(copy);
    Lifecycle::Refresh(copy);
    return &copy;
}

Component* detail::InstantiateComponent(const Component* original, ObjectOf parent) {
    if (!original) return nullptr;
    // Kept in a variable because CopyOf still needs its map after the cloning.
    Cloner cloner;
    Lifecycle::Refresh(cloner.Clone(original->Owner(), parent));
    return cloner.CopyOf(original);
}

}  // namespace afterhours
