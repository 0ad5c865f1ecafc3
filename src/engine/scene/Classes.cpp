/*
 * Looks up, by bare class name or by asset type, what the registration templates in the header
 * stored, and gives a null pointer for whatever was not registered.
 */
#include "engine/scene/Classes.h"

#include "engine/core/Service.h"

namespace afterhours {

const ComponentClass* Classes::FindComponent(std::string_view name) const {
    const auto found = components.find(name);
    return found == components.end() ? nullptr : found->second;
}

std::unique_ptr<Object> Classes::Create(std::string_view name) const {
    const auto found = factories.find(name);
    return std::unique_ptr<Object>(found == factories.end() ? nullptr : found->second());
}

const Classes::AssetLoader* Classes::FindLoader(const std::type_info& kind) const {
    const auto found = loaders.find(kind);
    return found == loaders.end() ? nullptr : &found->second;
}

// Gives a fresh object of the same class; none of the original's field values are copied.
std::unique_ptr<Object> CreateLike(const Object& original) {
    return Service<Classes>().Create(original.ClassName());
}

}  // namespace afterhours
