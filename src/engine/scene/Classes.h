#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace afterhours {

// The classes that level data may name: components, data assets and polymorphic records. Each folder adds its own in
// one plain function.
class Classes {
public:
    // Gives none if there is no asset of that name.
    using AssetLoader = std::function<std::unique_ptr<Asset>(const std::string& name)>;

    template <class... Types>
    void Add() {
        (AddOne<Types>(), ...);
    }

    // A kind of asset that has a file of its own, such as a picture or a sound.
    template <std::derived_from<Asset> T>
    void AddAssetKind(AssetLoader loader) {
        loaders[typeid(T)] = std::move(loader);
    }

    const ComponentClass* FindComponent(std::string_view name) const;
    // Any class but a component; none if the name is unknown.
    std::unique_ptr<Object> Create(std::string_view name) const;
    const AssetLoader* FindLoader(const std::type_info& kind) const;

private:
    template <class T>
    void AddOne() {
        if constexpr (std::derived_from<T, Component>) {
            components[BareName(typeid(T))] = &ComponentClass::Of<T>();
        } else {
            factories[BareName(typeid(T))] = []() -> Object* { return new T; };
        }
    }

    std::map<std::string, const ComponentClass*, std::less<>> components;
    std::map<std::string, Object* (*)(), std::less<>> factories;
    std::map<std::type_index, AssetLoader> loaders;
};

}  // namespace afterhours
