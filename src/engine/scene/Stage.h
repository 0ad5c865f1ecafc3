#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "engine/scene/Scene.h"

namespace afterhours {

// Holds the scenes and serves the requests to load and unload them. Game code goes through `Scenes`.
class Stage {
public:
    Stage();

    SceneRequest Request(std::string name, std::optional<LoadMode> loadMode);
    void ServeRequests();
    // Throws DataError, and has then changed nothing.
    Scene& LoadNow(std::string name, const Value& roots, LoadMode mode);
    void DestroyEverything();

    std::vector<std::unique_ptr<Scene>> loaded;
    Scene survivors{"Survivors"};
    Scene templates{"Templates"};
    Ref<Scene> active;
    Event<Scene&, LoadMode> onLoaded;
    Event<const std::string&> onUnloaded;

private:
    struct Pending {
        std::string name;
        std::optional<LoadMode> loadMode;  // None unloads.
        std::shared_ptr<SceneRequest::Outcome> outcome;
    };

    void Serve(const Pending& request);
    void Unload(Scene& scene);

    std::vector<Pending> pending;
};

}  // namespace afterhours
