#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

namespace afterhours {

// A named tree of objects, built from assets/scenes/<name>.yaml.
class Scene final : public Object {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    // A snapshot of the roots that are not dying.
    std::vector<SceneObject*> Roots() const;
    SceneObject& CreateRoot(std::string rootName);
    // False while it is being built, and for the shelf on which templates lie.
    bool IsLive() const { return live; }

private:
    friend class Lifecycle;
    friend class SceneObject;

    std::string name;
    std::vector<std::unique_ptr<SceneObject>> roots;
    bool live = false;
};

enum class LoadMode { Single, Additive };

// A load or unload that completes on a later frame. It can be awaited.
class SceneRequest {
public:
    struct Outcome {
        bool done = false;
        std::string error;
    };

    explicit SceneRequest(std::shared_ptr<const Outcome> outcome) : outcome(std::move(outcome)) {}

    bool IsDone() const { return outcome->done; }
    bool Succeeded() const { return outcome->done && outcome->error.empty(); }
    const std::string& Error() const { return outcome->error; }
    Wait operator co_await() const;

private:
    std::shared_ptr<const Outcome> outcome;
};

namespace Scenes {

// Requests are served in order at the start of the next frame. A failure changes nothing and is not logged here.
SceneRequest Load(std::string name, LoadMode mode);
SceneRequest Unload(std::string name);

// In the order of loading.
std::vector<Scene*> Loaded();
Scene* Find(std::string_view name);
// Where parentless new objects go.
Scene& Active();
void SetActive(Scene& scene);

// Raised after the scene's created and enabled hooks and before its first-frame hooks.
Event<Scene&, LoadMode>& OnLoaded();
Event<const std::string&>& OnUnloaded();

// The roots of the surviving objects and of every loaded scene.
std::vector<SceneObject*> AllRoots();

}  // namespace Scenes

// Searches over all scenes. They visit every component, so keep the result instead of asking every frame.
SceneObject* FindObject(std::string_view name, Inactive inactive = Inactive::Skip);
SceneObject* FindObjectWithTag(std::string_view tag);

template <class T>
std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<T*> found;
    for (SceneObject* root : Scenes::AllRoots()) {
        if (inactive == Inactive::Skip && !root->IsActive()) continue;
        for (T* each : root->GetAllInChildren<T>(inactive)) found.push_back(each);
    }
    return found;
}

template <class T>
T* FindFirst(Inactive inactive = Inactive::Skip) {
    for (SceneObject* root : Scenes::AllRoots()) {
        if (inactive == Inactive::Skip && !root->IsActive()) continue;
        if (T* found = root->GetInChildren<T>(inactive)) return found;
    }
    return nullptr;
}

}  // namespace afterhours
