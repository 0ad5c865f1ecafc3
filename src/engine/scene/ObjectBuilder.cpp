/*
 * Builds scenes and templates from level data in two stages. Apply creates the objects and
 * components, going into templates and children by recursion, and only records which field gets
 * which value. ReadFields then reads those values, when everything they may name exists.
 * Assignments are read in the order they were recorded, so a template's values come first and
 * those of its user override them. They point into the level data, which must therefore outlive
 * the builder's work.
 */
#include "engine/scene/ObjectBuilder.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Format.h"
#include "engine/core/Service.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/Classes.h"
#include "engine/scene/LevelReader.h"
#include "engine/scene/ObjectProperties.h"
#include "engine/scene/Scene.h"

namespace afterhours {
namespace {

constexpr std::string_view StructureKeys[] = {"template", "components", "children", "set"};
constexpr std::string_view EnabledKey = "enabled";
constexpr std::string_view ReplacesKey = "replaces";

void CheckKeys(const Value& source) {
    for (const Value& entry : source.AsMap()) {
        if (ObjectProperties::Exists(entry.key) || std::ranges::count(StructureKeys, entry.key) > 0) continue;
        entry.Fail("an object has no such key; a component's fields go under `components` or `set`");
    }
}

// "Effect#2" is an object's second Effect.
std::pair<std::string_view, int> ClassAndNumber(std::string_view key) {
    const size_t mark = key.find('#');
    int number = 1;
    if (mark != std::string_view::npos) std::from_chars(key.data() + mark + 1, key.data() + key.size(), number);
    return {key.substr(0, mark), number};
}

Component* FindComponent(const SceneObject& object, std::string_view key) {
    auto [className, number] = ClassAndNumber(key);
    for (const auto& component : object.Components()) {
        // For "Effect#2" the first Effect lowers the number to 1 and the second to 0, so the
        // second is returned.
        if (component->ClassName() == className && --number == 0) return component.get();
    }
    return nullptr;
}

// Goes depth first, an object's own components before its children's; a number counts within one
// object, not across the tree.
Component* FindComponentInTree(const SceneObject& object, std::string_view key) {
    if (Component* own = FindComponent(object, key)) return own;
    for (const auto& child : object.ChildList()) {
        if (Component* found = FindComponentInTree(*child, key)) return found;
    }
    return nullptr;
}

}  // namespace

void ObjectBuilder::BuildScene(Scene& scene, const Value& roots) {
    // One builder serves all roots, so no field is read before the last root stands.
    ObjectBuilder builder;
    for (const Value& source : roots.AsList()) {
        builder.Apply(scene.CreateRoot(source.Require("name").AsText()), source, nullptr);
    }
    builder.ReadFields(scene.Roots());
}

void ObjectBuilder::BuildTemplate(SceneObject& root, const Value& source) {
    ObjectBuilder builder;
    builder.Apply(root, source, &root);
    builder.ReadFields({});
}

void ObjectBuilder::NoteReplacements(const SceneObject& object, const Value& source) {
    const Value* components = source.Find("components");
    if (!components) return;
    for (const Value& component : components->AsMap()) {
        const Value* replaced = component.Find(ReplacesKey);
        // Chains are resolved here: if a template's user lets C replace B, and the template lets B
        // replace A, the notes become B by C and then A by C, so an A from a nested template is
        // built as C.
        if (replaced) replacements.push_back({&object, replaced->AsText(), ReplacedClass(object, component.key)});
    }
}

std::string_view ObjectBuilder::ReplacedClass(const SceneObject& object, std::string_view key) const {
    for (const Replacement& each : replacements) {
        if (each.object == &object && each.replaced == key) return each.by;
    }
    return key;
}

void ObjectBuilder::Apply(SceneObject& object, const Value& source, SceneObject* top) {
    CheckKeys(source);
    // Must come before the template, whose components look these notes up as they are added.
    NoteReplacements(object, source);
    if (const Value* name = source.Find("template")) ApplyTemplate(object, *name);
    ObjectProperties::SetAll(object, source);
    if (const Value* components = source.Find("components")) {
        for (const Value& component : components->AsMap()) ApplyComponent(object, component, top);
    }
    // Runs before the children listed beside it are created, so it reaches those that the template
    // brought, not these.
    if (const Value* overrides = source.Find("set")) {
        for (const Value& entry : overrides->AsMap()) ApplyOverride(object, entry, top);
    }
    if (const Value* children = source.Find("children")) {
        for (const Value& child : children->AsList()) {
            Apply(SceneObject::Create(child.Require("name").AsText(), object), child, top);
        }
    }
}

void ObjectBuilder::ApplyTemplate(SceneObject& object, const Value& name) {
    const Value* source = Service<AssetLibrary>().TemplateSource(name.AsText());
    if (!source) name.Fail(Format("there is no template '{0}'", name.text));
    // Only templates still being applied are in this list: using one twice side by side works,
    // while A within B within A fails.
    if (std::ranges::count(openTemplates, source) > 0) name.Fail(Format("'{0}' contains itself", name.text));

    std::string ownName = object.Name();
    openTemplates.push_back(source);
    Apply(object, *source, &object);
    openTemplates.pop_back();
    object.SetName(std::move(ownName));
}

void ObjectBuilder::ApplyComponent(SceneObject& object, const Value& source, SceneObject* top) {
    const std::string_view key = ReplacedClass(object, source.key);
    // A component that is already there, such as one from the template, is kept and merely gets
    // further assignments.
    Component* component = FindComponent(object, key);
    if (!component) {
        const ComponentClass* componentClass = Service<Classes>().FindComponent(ClassAndNumber(key).first);
        if (!componentClass) source.Fail("no such component class is registered");
        component = &object.Add(*componentClass);
    }
    for (const Value& field : source.AsMap()) {
        if (field.key != ReplacesKey) assignments.push_back({component, field.key, &field, top});
    }
}

// The key is "Child", "Class.field", "Child/Class.field" or "Child.key".
void ObjectBuilder::ApplyOverride(SceneObject& object, const Value& entry, SceneObject* top) {
    const std::string_view key = entry.key;
    const size_t dot = key.rfind('.');
    if (dot == std::string_view::npos) return Apply(LevelReader::Descend(object, key, entry), entry, top);

    const std::string_view path = key.substr(0, dot);
    const std::string_view field = key.substr(dot + 1);
    // "Panel/Title.text" gives the path "Panel/Title" and a classStart of 6, so Title is first
    // sought as a class in Panel's tree. Without a slash, npos + 1 wraps to 0 and the search
    // starts at the object itself.
    const size_t classStart = path.rfind('/') + 1;
    const SceneObject& holder = LevelReader::Descend(object, path.substr(0, classStart), entry);
    Component* component = FindComponentInTree(holder, path.substr(classStart));
    // The component wins unless the field is an object property that it lacks; then, as when no
    // component is found, the whole path names an object.
    if (component && (!ObjectProperties::Exists(field) || Fields::Of(*component).Has(field))) {
        assignments.push_back({component, field, &entry, top});
    } else {
        ObjectProperties::Set(LevelReader::Descend(object, path, entry), field, entry);
    }
}

void ObjectBuilder::ReadFields(const std::vector<SceneObject*>& sceneRoots) const {
    Fields fields;
    const Component* described = nullptr;
    for (const auto& [component, field, value, top] : assignments) {
        if (std::exchange(described, component) != component) fields = Fields::Of(*component);
        if (field == EnabledKey && !fields.Has(field)) {
            component->SetEnabled(value->AsBool());
            continue;
        }
        // Made anew for each assignment, because one component may get fields both from a template
        // and from the scene that uses it, and names in each are looked up under a different
        // `top`.
        LevelReader reader(component->Owner(), top, sceneRoots);
        fields.ReadOne(field, *value, reader);
    }
}

}  // namespace afterhours
