/*
 * Passes each call of the `Assets` functions on to the AssetLibrary service, which does the
 * reading and caching, so this layer keeps no state of its own.
 */
#include "engine/scene/Asset.h"

#include "engine/core/Service.h"
#include "engine/scene/AssetLibrary.h"

namespace afterhours {

Asset* Assets::Find(std::string_view name, WantedClass wanted) {
    return Service<AssetLibrary>().Find(std::string(name), wanted);
}

std::vector<Asset*> Assets::AllData(WantedClass wanted) {
    return Service<AssetLibrary>().AllData(wanted);
}

SceneObject* Assets::FindTemplate(std::string_view name) {
    return Service<AssetLibrary>().FindTemplate(std::string(name));
}

// Gives the place on disk, whether or not a file is there. Texts set with AssetLibrary::Override
// do not show up in it, though ReadFile and List take them into account.
std::filesystem::path Assets::PathOf(std::string_view relativePath) {
    return Service<AssetLibrary>().Folder() / relativePath;
}

std::string Assets::ReadFile(std::string_view relativePath) {
    return Service<AssetLibrary>().Read(std::string(relativePath));
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
    return Service<AssetLibrary>().List(folder, extension);
}

}  // namespace afterhours
