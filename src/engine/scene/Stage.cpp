/*
 * Queues requests for scenes and carries them out when ServeRequests is called. A load builds the
 * new scene, unloads the old ones if asked to, brings the new one to life and then raises
 * onLoaded. An unload destroys the objects before the scene itself goes.
 */
#include "engine/scene/Stage.h"

#include "engine/core/Service.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectBuilder.h"

namespace afterhours {

Stage::Stage() {
    // `templates` is not brought to life, which is what keeps the objects on it templates.
    Lifecycle::BringToLife(survivors);
}

SceneRequest Stage::Request(std::string name, std::optional<LoadMode> loadMode) {
    pending.push_back({std::move(name), loadMode, std::make_shared<SceneRequest::Outcome>()});
    return SceneRequest(pending.back().outcome);
}

void Stage::ServeRequests() {
    // The queue is emptied first, so a request made by a hook or handler during this loop waits
    // for the next call.
    for (const Pending& request : std::exchange(pending, {})) {
        try {
            Serve(request);
        } catch (const DataError& error) {
            request.outcome->error = error.what();
        }
        // Set after a failure too, or whoever awaits the request would wait forever.
        request.outcome->done = true;
    }
}

void Stage::Serve(const Pending& request) {
    if (request.loadMode) {
        LoadNow(request.name, Service<AssetLibrary>().Yaml("scenes/" + request.name + ".yaml"), *request.loadMode);
    } else if (Scene* scene = Scenes::Find(request.name)) {
        Unload(*scene);
    } else {
        request.outcome->error = Format("the scene {0} is not loaded", request.name);
    }
}

Scene& Stage::LoadNow(std::string name, const Value& roots, LoadMode mode) {
    auto built = std::make_unique<Scene>(std::move(name));
    // Building comes before unloading, so a DataError leaves the loaded scenes untouched.
    ObjectBuilder::BuildScene(*built, roots);
    while (mode == LoadMode::Single && !loaded.empty()) Unload(*loaded.back());

    Scene& scene = *loaded.emplace_back(std::move(built));
    // Must precede BringToLife, whose hooks may create objects without a parent.
    if (!active) active = &scene;
    Lifecycle::BringToLife(scene);
    onLoaded.Raise(scene, mode);
    return scene;
}

void Stage::Unload(Scene& scene) {
    // A copy, because the scene is gone by the time the event is raised.
    const std::string name = scene.Name();
    Service<Lifecycle>().DestroyAllIn({&scene});
    std::erase_if(loaded, [&](const auto& each) { return each.get() == &scene; });
    if (!active && !loaded.empty()) active = loaded.front().get();
    onUnloaded.Raise(name);
}

void Stage::DestroyEverything() {
    Lifecycle& lifecycle = Service<Lifecycle>();
    lifecycle.DestroyAllIn(Scenes::Loaded());
    loaded.clear();
    lifecycle.DestroyAllIn({&survivors});
    Routines::StopEverything();
    // The survivors are cleared again because, with no scene loaded, objects created during the
    // destruction above land there.
    lifecycle.DestroyAllIn({&survivors, &templates});
    lifecycle.EndFrame();
}

}  // namespace afterhours
