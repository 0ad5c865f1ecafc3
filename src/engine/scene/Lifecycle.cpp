/*
 * Drives components through their hooks. A change to the tree first updates the `active` and
 * `dying` flags downwards and collects the affected components, which are then refreshed in
 * execution order. A component that wakes for the first time waits in a queue until RunFirstFrames
 * enters it in the update lists. Destruction marks whole trees, runs their hooks, empties the Refs
 * and parks the objects in a graveyard, which EndFrame clears.
 */
#include "engine/scene/Lifecycle.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/scene/Scene.h"

namespace afterhours {

void Lifecycle::Refresh(SceneObject& object) {
    std::vector<Component*> changed;
    UpdateFlags(object, changed);
    RefreshInOrder(std::move(changed));
}

// The scene goes live first, since its roots read that flag. The components of all roots are
// collected before any hook runs, so execution order holds across the whole scene.
void Lifecycle::BringToLife(Scene& scene) {
    scene.live = true;
    std::vector<Component*> changed;
    for (const auto& root : scene.roots) UpdateFlags(*root, changed);
    RefreshInOrder(std::move(changed));
}

void Lifecycle::UpdateFlags(SceneObject& object, std::vector<Component*>& changed) {
    const bool placeIsActive = object.parent ? object.parent->active : object.scene->live;
    const bool active = placeIsActive && object.activeSelf && !object.destroyed;
    const bool dying = object.doomed || (object.parent && object.parent->dying);
    // Children take nothing from above but these two flags, so if neither has changed the walk can
    // stop here.
    if (active == object.active && dying == object.dying) return;

    object.dying = dying;
    if (std::exchange(object.active, active) != active) {
        for (const auto& component : object.components) changed.push_back(component.get());
    }
    for (const auto& child : object.children) UpdateFlags(*child, changed);
}

void Lifecycle::RefreshInOrder(std::vector<Component*> components) {
    // The sort is stable, so components of equal order stay in tree order, parents first.
    std::ranges::stable_sort(components, {}, [](Component* each) { return each->componentClass->executionOrder; });
    for (Component* component : components) Refresh(*component);
}

void Lifecycle::Refresh(Component& component) {
    const auto isPresent = [&] { return component.owner->active && !component.destroyed; };
    // `created` is set before the call, so a Refresh from within OnCreated does not repeat it.
    // Presence is tested anew afterwards, because the hook may have switched its object off.
    if (isPresent() && !std::exchange(component.created, true)) Call(component, &Component::OnCreated);
    if (!isPresent()) component.StopAllRoutines();

    const bool awake = isPresent() && component.enabled;
    if (std::exchange(component.awake, awake) == awake) return;
    if (awake && !component.hadFirstFrame) Service<Lifecycle>().awaitingFirstFrame.emplace_back(&component);
    Call(component, awake ? &Component::OnEnabled : &Component::OnDisabled);
}

void Lifecycle::Call(Component& component, Hook hook) {
    try {
        (component.*hook)();
    } catch (const std::exception& error) {
        Log::Error("Exception in {0} on {1}: {2}", component.ClassName(), component.owner->Path(), error.what());
    }
}

void Lifecycle::RunFirstFrames() {
    // Hooks may wake further components; these land in a new queue and still get their first frame
    // within this call.
    while (!awaitingFirstFrame.empty()) {
        auto batch = std::exchange(awaitingFirstFrame, {});
        std::erase(batch, nullptr);
        std::ranges::stable_sort(batch, {}, [](Component* each) { return each->componentClass->executionOrder; });
        for (const Ref<Component>& component : batch) {
            // One that is asleep now keeps `hadFirstFrame` false and is queued again when it
            // wakes.
            if (!component || !component->awake || component->IsDying()) continue;
            // Waking twice before the first frame queues a component twice; the second entry ends
            // here.
            if (std::exchange(component->hadFirstFrame, true)) continue;
            Schedule(*component);
            Call(*component, &Component::OnFirstFrame);
        }
    }
}

void Lifecycle::Schedule(Component& component) {
    const ComponentClass& traits = *component.componentClass;
    const auto join = [&](std::vector<Ref<Component>>& list) {
        const auto runsLater = [&](Component* other) {
            return other && other->componentClass->executionOrder > traits.executionOrder;
        };
        // Goes in before the first entry of a higher order: with orders -5, 0 and 10 in the list,
        // a new 0 becomes third, behind its equal.
        list.emplace(std::ranges::find_if(list, runsLater), &component);
    };
    if (traits.hasFixedUpdate) join(fixedUpdates);
    if (traits.hasUpdate) join(updates);
    if (traits.hasLateUpdate) join(lateUpdates);
}

// The lists grow only in RunFirstFrames and shrink only in EndFrame, so no hook can disturb this loop.
void Lifecycle::Run(const std::vector<Ref<Component>>& list, Hook hook) {
    for (Component* component : list) {
        if (component && component->awake) Call(*component, hook);
    }
}

void Lifecycle::RunFixedUpdates() {
    Run(fixedUpdates, &Component::OnFixedUpdate);
}

void Lifecycle::RunUpdates() {
    Run(updates, &Component::OnUpdate);
}

void Lifecycle::RunLateUpdates() {
    Run(lateUpdates, &Component::OnLateUpdate);
}

void Lifecycle::DestroyAtEndOfFrame(SceneObject& object, float delay) {
    // The delay alone does not doom the object, so IsDying does not report it yet.
    if (delay > 0) return delayed.push_back({&object, Time::PreciseNow() + delay});
    if (object.destroyed || std::exchange(object.doomed, true)) return;
    doomedObjects.emplace_back(&object);
    // Passes `dying` down the tree. Being doomed does not clear `active`, so updates go on until
    // EndFrame.
    Refresh(object);
}

void Lifecycle::EndFrame() {
    std::erase_if(delayed, [this](const Sentence& sentence) {
        const bool isDue = sentence.time <= Time::PreciseNow();
        if (isDue) doomedObjects.push_back(sentence.object);
        return isDue;
    });
    while (!doomedObjects.empty()) {
        // The list is swapped out because hooks may doom more objects; the outer loop destroys
        // those in the same frame.
        for (SceneObject* object : std::exchange(doomedObjects, {})) {
            if (object) DestroyTogether({object});
        }
    }
    // Frees what was destroyed since the last call. The Refs to it in the update lists are already
    // empty, so they are swept only when something has died.
    if (std::exchange(graveyard, {}).empty()) return;
    for (auto* list : {&fixedUpdates, &updates, &lateUpdates}) std::erase(*list, nullptr);
}

void Lifecycle::DestroyTogether(const std::vector<SceneObject*>& objects) {
    std::vector<SceneObject*> tops;
    std::vector<Component*> components;
    for (SceneObject* object : objects) {
        if (object->destroyed) continue;
        tops.push_back(object);
        MarkDestroyed(*object, components);
    }
    // All components are put to sleep before the first OnDestroyed, so no OnDestroyed sees a
    // neighbour from these trees still awake.
    for (Component* component : components) Refresh(*component);
    for (Component* component : components) Finish(*component);
    for (SceneObject* object : tops) {
        ExpireTree(*object);
        // The memory lives on until EndFrame, so raw pointers held by loops further up the stack
        // stay valid.
        graveyard.push_back(object->Detach());
    }
}

void Lifecycle::DestroyAllIn(const std::vector<Scene*>& scenes) {
    // A hook may leave new objects in a scene that is going; those never come to life.
    for (Scene* scene : scenes) scene->live = false;
    for (std::vector<SceneObject*> roots;; roots.clear()) {
        for (Scene* scene : scenes) {
            for (const auto& root : scene->roots) roots.push_back(root.get());
        }
        if (roots.empty()) return;
        DestroyTogether(roots);
    }
}

void Lifecycle::MarkDestroyed(SceneObject& object, std::vector<Component*>& components) {
    object.destroyed = object.doomed = object.dying = true;
    object.active = false;
    for (const auto& component : object.components) components.push_back(component.get());
    for (const auto& child : object.children) MarkDestroyed(*child, components);
}

void Lifecycle::Finish(Component& component) {
    // A component is collected twice if a descendant was listed ahead of its ancestor; its second
    // turn ends here.
    if (std::exchange(component.destroyed, true)) return;
    Refresh(component);
    if (component.created) Call(component, &Component::OnDestroyed);
}

void Lifecycle::ExpireTree(SceneObject& object) {
    object.destroyed = true;
    object.Expire();
    for (const auto& component : object.components) component->Expire();
    for (const auto& child : object.children) ExpireTree(*child);
}

void Lifecycle::Announce(const std::function<void(Component&)>& call) {
    for (Component* component : FindAll<Component>()) {
        // Asks for `created`, not `awake`, so being disabled does not keep a component from being
        // told.
        if (component->created && !component->destroyed) Guarded(component->ClassName(), [&] { call(*component); });
    }
}

void Lifecycle::AnnouncePause(bool paused) {
    Announce([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Lifecycle::AnnounceFocus(bool focused) {
    Announce([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Lifecycle::AnnounceQuit() {
    Announce(&Component::OnApplicationQuit);
}

}  // namespace afterhours
