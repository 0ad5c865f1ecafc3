/*
 * Keeps one Parts entry for each object that has screen components, keyed by the object's address;
 * objects without an entry share one empty Parts.
 */
#include "engine/ui/Parts.h"

#include <unordered_map>

#include "engine/core/Service.h"

namespace afterhours {
namespace {

struct Directory {
    std::unordered_map<const SceneObject*, Parts> byObject;
    const Parts none{};
};

}  // namespace

const Parts& Parts::Of(const SceneObject& object) {
    const Directory& directory = Service<Directory>();
    const auto found = directory.byObject.find(&object);
    return found == directory.byObject.end() ? directory.none : found->second;
}

Parts& Parts::Edit(const Component& component) {
    // Creates the entry if there is none, which is why Leave ends with DropIfEmpty.
    return Service<Directory>().byObject[&component.Owner()];
}

void Parts::DropIfEmpty(const Component& component) {
    Directory& directory = Service<Directory>();
    if (Of(component.Owner()) == directory.none) directory.byObject.erase(&component.Owner());
}

}  // namespace afterhours
