/*
 * Lets data bind an event to actions that components offer by name. Read turns each
 * "@Object.Action" into a component and an action name, Raise looks the action up again and runs
 * it, and Copy redirects the components for a copied object. Bound actions run before the handlers
 * of the base Event.
 */
#include "engine/scene/BoundEvent.h"

#include "engine/scene/Component.h"

namespace afterhours {
namespace {

// When several components offer the action, the first in the object's order gets it.
Component* FindPerformer(SceneObject& object, std::string_view action) {
    for (const auto& component : object.Components()) {
        if (Fields::Of(*component).FindAction(action)) return component.get();
    }
    return nullptr;
}

}  // namespace

void BoundEvent::Raise() const {
    // A copy, for a bound method may destroy the owner of this event.
    const BoundEvent event = *this;
    for (const auto& [target, action] : event.bindings) {
        if (target) Guarded(action, Fields::Of(*target).FindAction(action));
    }
    event.Event::Raise();
}

void Codec<BoundEvent>::Read(BoundEvent& field, const Value& value, Reader& reader) {
    field.bindings.clear();
    for (const Value& item : value.AsList()) {
        // The last dot splits the text, so object names may contain dots: "@Menu.Top.Open" gives
        // "@Menu.Top" and "Open".
        const size_t dot = item.AsText().rfind('.');
        if (dot == std::string::npos) item.Fail("expected \"@Object.Action\"");
        Value objectName = item;
        objectName.text.resize(dot);
        auto& object = static_cast<SceneObject&>(reader.Resolve(objectName, WantedClass::Of<SceneObject>()));
        std::string action = item.text.substr(dot + 1);
        Component* performer = FindPerformer(object, action);
        if (!performer) item.Fail(Format("no component of {0} offers the action '{1}'", object.Name(), action));
        field.bindings.push_back({performer, std::move(action)});
    }
}

Value Codec<BoundEvent>::Write(const BoundEvent& field) {
    Value list = Value::Of(Value::Kind::List);
    for (const auto& binding : field.bindings) list.items.push_back(Value::Of(Value::Kind::Text, binding.action));
    return list;
}

void Codec<BoundEvent>::Copy(BoundEvent& field, const BoundEvent& original, const Remap& remap) {
    field.bindings = original.bindings;
    // Each target is remapped in place, so that a binding inside the copied objects can lead to
    // the copy and not to the original.
    for (auto& binding : field.bindings) Codec<Ref<Component>>::Copy(binding.target, binding.target, remap);
}

}  // namespace afterhours
