/*
 * Turns the names written in level data into objects, components, assets and templates. Resolve
 * goes by their form: a leading '@' starts a search through the tree around the object being read,
 * while other text is tried as an asset and then as a template. A name that leads nowhere fails on
 * the Value that holds it; Fail does not return, and the code after such calls relies on that.
 */
#include "engine/scene/LevelReader.h"

#include "engine/core/Format.h"
#include "engine/core/Service.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/Classes.h"

namespace afterhours {
namespace {

// Searches breadth first, with the given objects as the first level. A match counts only once its
// whole level has been looked through, so two objects of that name at equal depth fail, while a
// deeper one is simply hidden.
SceneObject* FindShallowest(std::vector<SceneObject*> level, std::string_view name, const Value& where) {
    while (!level.empty()) {
        SceneObject* found = nullptr;
        std::vector<SceneObject*> below;
        for (SceneObject* object : level) {
            for (const auto& child : object->ChildList()) below.push_back(child.get());
            if (object->Name() != name) continue;
            if (found)
                where.Fail(Format("'{0}' may mean {1} or {2}; write a path", name, found->Path(), object->Path()));
            found = object;
        }
        if (found) return found;
        level = std::move(below);
    }
    return nullptr;
}

// "A/B/C" gives "A" and leaves "B/C".
std::string_view TakeStep(std::string_view& path) {
    const std::string_view step = path.substr(0, path.find('/'));
    // In "C" there is no slash: the step has size 1 and 2 characters would be removed, so the
    // minimum keeps it to 1 and leaves an empty path.
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    return step;
}

Object& PartOf(SceneObject& object, WantedClass wanted, const Value& where) {
    if (wanted.accepts(object)) return object;
    for (const auto& component : object.Components()) {
        if (wanted.accepts(*component)) return *component;
    }
    where.Fail(Format("{0} has no {1}", object.Path(), BareName(wanted.type)));
}

}  // namespace

SceneObject& LevelReader::Descend(SceneObject& from, std::string_view path, const Value& where) {
    if (path.empty()) return from;
    const std::string_view step = TakeStep(path);
    SceneObject* next = FindShallowest(from.Children(), step, where);
    if (!next) where.Fail(Format("there is no '{0}' in {1}", step, from.Path()));
    return Descend(*next, path, where);
}

SceneObject& LevelReader::FindNearby(const Value& name) const {
    if (!object) name.Fail("a data asset cannot refer to an object of a scene");
    std::string_view path = std::string_view(name.text).substr(1);
    if (top && path.starts_with('/')) return Descend(*top, path.substr(1), name);
    const std::string_view first = TakeStep(path);
    // A bare "@" has an empty first step and means the object itself.
    SceneObject* found = first.empty() ? object : nullptr;
    // For a Button in a Panel in a Menu the rounds search the trees of Button, Panel and Menu,
    // each including its own root; in a template the walk ends at `top`.
    for (SceneObject* around = object; around && !found; around = around == top ? nullptr : around->Parent()) {
        found = FindShallowest({around}, first, name);
    }
    if (!found && !top) found = FindShallowest(*sceneRoots, first, name);
    if (!found) name.Fail(Format("there is no object named '{0}'", first));
    return Descend(*found, path, name);
}

Object& LevelReader::Resolve(const Value& name, WantedClass wanted) {
    const std::string& text = name.AsText();
    if (text.starts_with('@')) return PartOf(FindNearby(name), wanted, name);
    // An asset is preferred to a template of the same name.
    if (Asset* asset = Assets::Find(text, wanted)) return *asset;
    if (SceneObject* root = Assets::FindTemplate(text)) return PartOf(*root, wanted, name);
    name.Fail(Format("no asset or template '{0}' gives a {1}", text, BareName(wanted.type)));
}

std::unique_ptr<Object> LevelReader::Create(const Value& className, WantedClass wanted) {
    std::unique_ptr<Object> created = Service<Classes>().Create(className.AsText());
    if (!created || !wanted.accepts(*created)) {
        className.Fail(Format("'{0}' is not a registered kind of {1}", className.text, BareName(wanted.type)));
    }
    return created;
}

std::optional<Color> LevelReader::NamedColor(std::string_view name) {
    return Service<AssetLibrary>().PaletteColor(name);
}

}  // namespace afterhours
