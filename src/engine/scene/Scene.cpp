/*
 * Gives scenes their roots and puts the `Scenes` functions and the searches for objects on top of
 * the Stage service. Load and Unload merely queue a request there, whose shared outcome tells the
 * caller when it was served. The other functions read or change the Stage's state directly.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Service.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Transform.h"

namespace afterhours {
namespace {

// The constructor of SceneObject adds a Transform, so going through the transforms reaches objects
// that have no other component. The first match wins, with survivors searched before the loaded
// scenes.
SceneObject* FindObjectIf(Inactive inactive, const auto& matches) {
    for (const Transform* transform : FindAll<Transform>(inactive)) {
        if (matches(transform->Owner())) return &transform->Owner();
    }
    return nullptr;
}

}  // namespace

std::vector<SceneObject*> Scene::Roots() const {
    std::vector<SceneObject*> living;
    for (const auto& root : roots) {
        if (!root->IsDying()) living.push_back(root.get());
    }
    return living;
}

SceneObject& Scene::CreateRoot(std::string rootName) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(rootName)));
    // Place hands the object to `roots` before Refresh, which must find it in its scene.
    SceneObject& root = SceneObject::Place(std::move(object), nullptr, *this);
    Lifecycle::Refresh(root);
    return root;
}

Wait SceneRequest::operator co_await() const {
    // The lambda keeps its own share of the outcome, so the wait does not depend on this request
    // staying alive. A failed request ends the wait too.
    return Until([outcome = outcome] { return outcome->done; });
}

SceneRequest Scenes::Load(std::string name, LoadMode mode) {
    return Service<Stage>().Request(std::move(name), mode);
}

SceneRequest Scenes::Unload(std::string name) {
    // A request without a mode is an unload.
    return Service<Stage>().Request(std::move(name), std::nullopt);
}

std::vector<Scene*> Scenes::Loaded() {
    std::vector<Scene*> scenes;
    for (const auto& scene : Service<Stage>().loaded) scenes.push_back(scene.get());
    return scenes;
}

Scene* Scenes::Find(std::string_view name) {
    for (const auto& scene : Service<Stage>().loaded) {
        // Of several loaded scenes with the same name, the one loaded first is found.
        if (scene->Name() == name) return scene.get();
    }
    return nullptr;
}

Scene& Scenes::Active() {
    Stage& stage = Service<Stage>();
    // While no scene is active, new objects go to the survivors, so there is always a place for
    // them.
    return stage.active ? *stage.active : stage.survivors;
}

void Scenes::SetActive(Scene& scene) {
    Service<Stage>().active = &scene;
}

Event<Scene&, LoadMode>& Scenes::OnLoaded() {
    return Service<Stage>().onLoaded;
}

Event<const std::string&>& Scenes::OnUnloaded() {
    return Service<Stage>().onUnloaded;
}

std::vector<SceneObject*> Scenes::AllRoots() {
    std::vector<SceneObject*> roots = Service<Stage>().survivors.Roots();
    for (const Scene* scene : Loaded()) {
        for (SceneObject* root : scene->Roots()) roots.push_back(root);
    }
    return roots;
}

SceneObject* FindObject(std::string_view name, Inactive inactive) {
    return FindObjectIf(inactive, [name](const SceneObject& object) { return object.Name() == name; });
}

SceneObject* FindObjectWithTag(std::string_view tag) {
    return FindObjectIf(Inactive::Skip, [tag](const SceneObject& object) { return object.tag == tag; });
}

}  // namespace afterhours
