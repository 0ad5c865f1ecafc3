#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace afterhours {

// Calls the components' hooks: it brings objects to life, updates them, puts them to sleep and destroys them. Any hook
// may change the tree, so each pass first collects whom it concerns and checks again before every call.
class Lifecycle {
public:
    // After an object's own switch, parent or scene has changed.
    static void Refresh(SceneObject& object);
    // After a component was added or switched.
    static void Refresh(Component& component);
    static void BringToLife(Scene& scene);

    void DestroyAtEndOfFrame(SceneObject& object, float delay);
    // All hooks run before any Ref is emptied.
    void DestroyTogether(const std::vector<SceneObject*>& objects);
    void DestroyAllIn(const std::vector<Scene*>& scenes);

    void RunFirstFrames();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void EndFrame();

    static void AnnouncePause(bool paused);
    static void AnnounceFocus(bool focused);
    static void AnnounceQuit();

private:
    using Hook = void (Component::*)();

    struct Sentence {
        Ref<SceneObject> object;
        double time;
    };

    static void UpdateFlags(SceneObject& object, std::vector<Component*>& changed);
    static void RefreshInOrder(std::vector<Component*> components);
    static void Call(Component& component, Hook hook);
    static void Run(const std::vector<Ref<Component>>& list, Hook hook);
    static void Announce(const std::function<void(Component&)>& call);
    static void Finish(Component& component);
    static void MarkDestroyed(SceneObject& object, std::vector<Component*>& components);
    static void ExpireTree(SceneObject& object);
    void Schedule(Component& component);

    std::vector<Ref<Component>> awaitingFirstFrame;
    std::vector<Ref<Component>> fixedUpdates;
    std::vector<Ref<Component>> updates;
    std::vector<Ref<Component>> lateUpdates;
    std::vector<Sentence> delayed;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<std::unique_ptr<Object>> graveyard;
};

}  // namespace afterhours
