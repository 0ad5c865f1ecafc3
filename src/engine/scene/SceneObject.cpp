/*
 * Keeps the tree of objects and the ownership within it. An object is owned by one sibling list,
 * its parent's children or its scene's roots, and Place and Detach move it between lists. A scene
 * is stored in roots alone, so the others find theirs by climbing. Create, SetActive and SetParent
 * call Lifecycle::Refresh after their change, as being active depends on the ancestors and the
 * scene; destruction is left to Lifecycle.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Transform.h"

namespace afterhours {

ObjectOf::ObjectOf(const Component* component) : object(component ? &component->Owner() : nullptr) {}

SceneObject::SceneObject(std::string name) : name(std::move(name)) {
    // `active` is still false here, so Add does not try to bring the transform to life.
    transform = &Add<Transform>();
}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, ObjectOf parent) {
    SceneObject& object =
        Place(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))), parent, Scenes::Active());
    Lifecycle::Refresh(object);
    return object;
}

SceneObject& SceneObject::CreateTemplate(std::string name) {
    return Service<Stage>().templates.CreateRoot(std::move(name));
}

SceneObject& SceneObject::Place(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene& scene) {
    // Both fields must be set before SiblingList is called, because it chooses the list by them.
    // With a parent the scene passed in is ignored.
    object->parent = parent;
    object->scene = parent ? nullptr : &scene;
    Siblings& siblings = object->SiblingList();
    return *siblings.emplace_back(std::move(object));
}

// Takes the object out of its list and gives its ownership to the caller. Until Place is called it
// has neither parent nor scene, and SiblingList must not be used.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    Siblings& siblings = SiblingList();
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    // The pointer is moved out before the erase, which would otherwise delete this object.
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    parent = nullptr;
    scene = nullptr;
    return self;
}

SceneObject::Siblings& SceneObject::SiblingList() const {
    return parent ? parent->children : scene->roots;
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

Scene* SceneObject::GetScene() const {
    if (parent) return parent->GetScene();
    // Objects on the template shelf or in a scene still being built get none, although their root
    // does have a scene.
    return scene && scene->IsLive() ? scene : nullptr;
}

void SceneObject::SetActive(bool value) {
    // The flag is stored in any case, but a call that changes nothing causes no Refresh.
    if (std::exchange(activeSelf, value) != value && !destroyed) Lifecycle::Refresh(*this);
}

void SceneObject::SurviveSceneLoads() {
    if (parent) return Log::Warning("{0} cannot survive scene loads by itself: it is not a root", Path());
    // A template has no live scene and therefore stays where it is.
    if (GetScene() && !destroyed) Place(Detach(), nullptr, Service<Stage>().survivors);
}

SceneObject& SceneObject::Root() {
    return parent ? parent->Root() : *this;
}

bool SceneObject::IsWithin(ObjectOf ancestor) const {
    return this == ancestor || (parent && parent->IsWithin(ancestor));
}

void SceneObject::SetParent(ObjectOf newParent, Keep keep) {
    if (newParent == parent || destroyed) return;
    // Without this check the object would end up owned by its own descendant, cut off from the
    // scene.
    if (newParent && newParent->IsWithin(this)) return Log::Error("{0} cannot be put inside itself", Path());

    // These depend on the ancestors, so they are read before the object leaves them.
    const Vec2 position = transform->Position();
    const Vec2 size = transform->Size();
    const Vec2 scale = transform->WorldScale();
    const float rotation = transform->WorldRotation();
    // Read from the root's field, since GetScene gives none for templates, and before Detach
    // clears it.
    Scene& ownScene = *Root().scene;
    Place(Detach(), newParent, ownScene);
    if (keep == Keep::World) {
        // `parent` is the new one by now. A world scale of 2 under a parent of world scale 4
        // becomes a local scale of .5. If the parent's scale is zero on either axis, the local
        // scale is kept, as nothing could be divided by it.
        const Vec2 inherited = parent ? parent->transform->WorldScale() : Vec2{1, 1};
        if (inherited.x != 0 && inherited.y != 0) transform->scale = {scale.x / inherited.x, scale.y / inherited.y};
        transform->SetSize(size);
        transform->SetWorldRotation(rotation);
        transform->SetPosition(position);
    }
    // Comes last, so that whatever comes to life finds the object in its final place.
    Lifecycle::Refresh(*this);
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> living;
    for (const auto& child : children) {
        if (!child->doomed) living.push_back(child.get());
    }
    return living;
}

int SceneObject::ChildCount() const {
    return static_cast<int>(std::ranges::count(children, false, [](const auto& child) { return child->doomed; }));
}

// For "Row/Icon" it finds the child "Row" and asks that for "Icon". The first living child with a
// matching name decides: a second "Row" is not tried if the first has no "Icon".
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->doomed || child->name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

int SceneObject::SiblingIndex() const {
    if (destroyed) return 0;
    const Siblings& siblings = SiblingList();
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    return static_cast<int>(std::count_if(siblings.begin(), place, [](const auto& each) { return !each->doomed; }));
}

// The index counts siblings that are not doomed. Zero or less puts the object before the first of
// them, and an index past the end puts it last.
void SceneObject::SetSiblingIndex(int index) {
    if (destroyed) return;
    Siblings& siblings = SiblingList();
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    // Moves this object to the end, so that the others can be counted without it. For A in A B C D
    // and index 2 this gives B C D A; the search then passes B and C and stops at D, and the
    // second rotation gives B C A D.
    std::rotate(place, place + 1, siblings.end());
    const auto last = siblings.end() - 1;
    const auto target = std::find_if(siblings.begin(), last, [&](auto& each) { return !each->doomed && index-- <= 0; });
    std::rotate(target, last, siblings.end());
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void SceneObject::DestroyChildren() {
    for (SceneObject* child : Children()) Destroy(child);
}

Component& SceneObject::Add(const ComponentClass& componentClass) {
    Component& component = *components.emplace_back(componentClass.create());
    // Owner and class are set before Refresh, because the component may come to life there and use
    // them.
    component.owner = this;
    component.componentClass = &componentClass;
    if (active) Lifecycle::Refresh(component);
    return component;
}

// Visits this object's components first, even if it is inactive, then climbs or descends. Going
// down, a doomed child is left out with its whole subtree, and so is an inactive one under
// Inactive::Skip; going up, `inactive` has no effect. The lists are walked directly, so `visit`
// must not add or remove components or children.
bool SceneObject::Search(Reach reach, Inactive inactive, const std::function<bool(Component*)>& visit) const {
    for (const auto& component : components) {
        if (visit(component.get())) return true;
    }
    if (reach == Reach::Parents) return parent && parent->Search(reach, inactive, visit);
    return reach == Reach::Children && std::ranges::any_of(children, [&](const auto& child) {
               const bool counts = !child->doomed && (child->activeSelf || inactive == Inactive::Include);
               return counts && child->Search(reach, inactive, visit);
           });
}

void SetActive(ObjectOf object, bool active) {
    if (object) object->SetActive(active);
}

void Destroy(ObjectOf object, float delay) {
    if (object) Service<Lifecycle>().DestroyAtEndOfFrame(*object, delay);
}

void DestroyNow(ObjectOf object) {
    if (object) Service<Lifecycle>().DestroyTogether({object});
}

}  // namespace afterhours
