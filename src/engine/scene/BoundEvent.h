#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"

namespace afterhours {

class Component;

// An event that level data can also bind to methods: `onClick: ["@Notice.Close"]` names an object and an action that
// one of its components offers (Fields::Action). Bound methods run first, and are cloned; subscribed handlers are not.
class BoundEvent : public Event<> {
public:
    void Raise() const;

private:
    friend struct Codec<BoundEvent>;

    struct Binding {
        Ref<Component> target;
        std::string action;
    };

    std::vector<Binding> bindings;
};

template <>
struct Codec<BoundEvent> {
    static void Read(BoundEvent& field, const Value& value, Reader& reader);
    static Value Write(const BoundEvent& field);
    static void Copy(BoundEvent& field, const BoundEvent& original, const Remap& remap);
};

}  // namespace afterhours
