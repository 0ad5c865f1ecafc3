#pragma once

#include <string>
#include <vector>

#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/Scene.h"

namespace afterhours {

// Until the game is restarted, each of these scenes is one empty object.
inline void UseEmptyScenes(const std::vector<std::string>& names) {
    for (const std::string& name : names) Service<AssetLibrary>().Override("scenes/" + name + ".yaml", "- name: Empty");
}

// In the order of loading.
inline std::string LoadedScenes() {
    std::vector<std::string> names;
    for (const Scene* scene : Scenes::Loaded()) names.push_back(scene->Name());
    return Join(names, " ");
}

}  // namespace afterhours
