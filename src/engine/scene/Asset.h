#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace afterhours {

class SceneObject;

// Something shipped with the game and found by kind and name. There is one of each, for as long as the application
// runs.
class Asset : public Object {
public:
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

private:
    std::string name;
};

// An asset that is an entry of a file under assets/data: `- {class: RarityConfig, name: RarityConfig, ...fields}`.
class DataAsset : public Asset {
public:
    virtual void Describe(Fields& /*fields*/) {}
    // After its fields are read. It may throw DataError.
    virtual void OnLoaded() {}
};

// Assets load when they are first asked for; bad data then throws DataError.
namespace Assets {

Asset* Find(std::string_view name, WantedClass wanted);
std::vector<Asset*> AllData(WantedClass wanted);

// None if there is no such asset.
template <std::derived_from<Asset> T>
T* Find(std::string_view name) {
    return static_cast<T*>(Find(name, WantedClass::Of<T>()));
}

// Every data asset of a class, in the order of their files and entries.
template <std::derived_from<DataAsset> T>
std::vector<T*> All() {
    std::vector<T*> found;
    for (Asset* asset : AllData(WantedClass::Of<T>())) found.push_back(static_cast<T*>(asset));
    return found;
}

// "ui/button" is assets/templates/ui/button.yaml, or the entry named "button" of the list in assets/templates/ui.yaml.
SceneObject* FindTemplate(std::string_view name);

// Where a file of the baked assets is, such as "sounds/click.ogg".
std::filesystem::path PathOf(std::string_view relativePath);
// Throws DataError if the file cannot be read.
std::string ReadFile(std::string_view relativePath);
// The files of a folder and its subfolders that have this ending, relative to it and without the ending, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

}  // namespace Assets
}  // namespace afterhours
