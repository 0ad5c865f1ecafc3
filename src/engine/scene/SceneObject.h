#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace afterhours {

class Component;
class Scene;
class SceneObject;
class Transform;

// What the engine knows of a component's class. The frame loop visits only the hooks that the class has.
struct ComponentClass {
    template <class T>
    static const ComponentClass& Of();

    Component* (*create)();
    int executionOrder = 0;
    bool hasFixedUpdate = false;
    bool hasUpdate = false;
    bool hasLateUpdate = false;
};

// A parameter that takes a scene object, any of its components, a Ref to either, or none.
class ObjectOf {
public:
    ObjectOf(std::nullptr_t = nullptr) {}
    ObjectOf(SceneObject* object) : object(object) {}
    ObjectOf(SceneObject& object) : object(&object) {}
    ObjectOf(const Component* component);
    ObjectOf(const Component& component) : ObjectOf(&component) {}
    template <class T>
    ObjectOf(const Ref<T>& reference) : ObjectOf(reference.Get()) {}

    operator SceneObject*() const { return object; }
    SceneObject* operator->() const { return object; }

private:
    SceneObject* object = nullptr;
};

enum class Inactive { Skip, Include };
// What stays as it is when an object changes its parent.
enum class Keep { Local, World };

// A named node of a scene or template: a transform, components and children. Look-ups take a class, a base class or an
// interface, go in component and tree order, and pass over what is dying.
class SceneObject final : public Object {
public:
    // Without a parent it joins the active scene.
    static SceneObject& Create(std::string name, ObjectOf parent = nullptr);
    // The root of a template built in code: it never comes to life and outlives scenes.
    static SceneObject& CreateTemplate(std::string name);

    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    // "Root/Child/This".
    std::string Path() const;
    Transform& GetTransform() const { return *transform; }
    // None for a template.
    Scene* GetScene() const;
    bool IsTemplate() const { return !GetScene(); }

    bool IsActiveSelf() const { return activeSelf; }
    // It and all its ancestors are active, in a scene.
    bool IsActive() const { return active; }
    void SetActive(bool value);
    bool IsDying() const { return dying; }
    // Moves this root to where scene loads do not reach it.
    void SurviveSceneLoads();

    SceneObject* Parent() const { return parent; }
    SceneObject& Root();
    // True for the object itself too.
    bool IsWithin(ObjectOf ancestor) const;
    // It becomes the last child, or with no parent a root of its scene.
    void SetParent(ObjectOf newParent, Keep keep = Keep::Local);
    // A snapshot of the children that are not dying, safe to walk while the tree changes.
    std::vector<SceneObject*> Children() const;
    // The list itself, dying children included, for walks that change nothing.
    const std::vector<std::unique_ptr<SceneObject>>& ChildList() const { return children; }
    int ChildCount() const;
    // A child by name, or a descendant by a path such as "Row/Icon".
    SceneObject* FindChild(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DestroyChildren();

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    // On an active object the component comes to life before this returns.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(ComponentClass::Of<T>()));
    }
    Component& Add(const ComponentClass& componentClass);
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    template <class T>
    T* Get() const {
        return First<T>(Reach::Self, Inactive::Include);
    }
    template <class T>
    std::vector<T*> GetAll() const {
        return All<T>(Reach::Self, Inactive::Include);
    }
    // These three start with the object itself, whether it is active or not.
    template <class T>
    T* GetInParents() const {
        return First<T>(Reach::Parents, Inactive::Include);
    }
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Reach::Children, inactive);
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Reach::Children, inactive);
    }

    std::string tag;
    int layer = 0;

private:
    friend class Cloner;
    friend class Lifecycle;
    friend class Scene;

    enum class Reach { Self, Parents, Children };
    using Siblings = std::vector<std::unique_ptr<SceneObject>>;

    explicit SceneObject(std::string name);

    // Stops at the first component for which `visit` is true.
    bool Search(Reach reach, Inactive inactive, const std::function<bool(Component*)>& visit) const;

    template <class T>
    T* First(Reach reach, Inactive inactive) const {
        T* found = nullptr;
        Search(reach, inactive, [&](auto* component) { return (found = dynamic_cast<T*>(component)) != nullptr; });
        return found;
    }

    template <class T>
    std::vector<T*> All(Reach reach, Inactive inactive) const {
        std::vector<T*> found;
        Search(reach, inactive, [&](auto* component) {
            if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
            return false;
        });
        return found;
    }

    Siblings& SiblingList() const;
    std::unique_ptr<SceneObject> Detach();
    // Hands the object to its parent, or without one to the scene. Nothing comes to life yet.
    static SceneObject& Place(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene& scene);

    std::string name;
    Scene* scene = nullptr;  // Of a root only.
    SceneObject* parent = nullptr;
    Transform* transform = nullptr;
    Siblings children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool active = false;
    bool doomed = false;  // Destroy was asked for this very object.
    bool dying = false;
    bool destroyed = false;
};

// A field that names something to be instantiated: a template's root, or one component of that root.
using Template = Ref<SceneObject>;
template <class T>
using TemplateOf = Ref<T>;

// Clones a template or a live object with its described fields; references within it point into the copy. The copy has
// come to life, if it is active, before this returns. Gives none for none.
SceneObject* Instantiate(SceneObject* original, ObjectOf parent = nullptr);
// `prepare` sees the copy before it comes to life.
SceneObject* Instantiate(SceneObject* original, ObjectOf parent, const std::function<void(SceneObject&)>& prepare);

namespace detail {
Component* InstantiateComponent(const Component* original, ObjectOf parent);
}

// Clones the component's object and gives the component's counterpart.
template <std::derived_from<Component> T>
T* Instantiate(T* original, ObjectOf parent = nullptr) {
    return static_cast<T*>(detail::InstantiateComponent(original, parent));
}

template <std::derived_from<Component> T>
T* Instantiate(const Ref<T>& original, ObjectOf parent = nullptr) {
    return Instantiate(original.Get(), parent);
}

// The following do nothing for none, and given a component they act on its whole object.
void SetActive(ObjectOf object, bool active);
// Takes effect at the end of the frame, or of the frame `delay` scaled seconds later; may be asked twice.
void Destroy(ObjectOf object, float delay = 0);
// Refs read as none at once; the memory stays until the end of the frame, so an object may do this to itself.
void DestroyNow(ObjectOf object);

}  // namespace afterhours
