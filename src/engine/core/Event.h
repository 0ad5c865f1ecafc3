#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace afterhours {

// A list of handlers, each dropped with its owner. Raising calls a copy of the list, so a handler may subscribe,
// unsubscribe, raise the event again or destroy it.
template <class... Arguments>
class Event {
public:
    using Function = std::function<void(Arguments...)>;

    void Subscribe(Object* owner, Function function) { Add(owner, {}, std::move(function)); }

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Subscribe(Owner* owner, Method method) {
        Add(owner, Identity(method), [owner, method](Arguments... arguments) { (owner->*method)(arguments...); });
    }

    template <class Method>
    void Unsubscribe(const Object* owner, Method method) {
        std::erase_if(handlers, [&](auto& each) { return each->owner == owner && each->method == Identity(method); });
    }

    template <class Method>
    bool IsSubscribed(const Object* owner, Method method) const {
        for (const auto& each : handlers) {
            if (each->owner == owner && each->method == Identity(method)) return true;
        }
        return false;
    }

    // Removes all of an owner's handlers.
    void Unsubscribe(const Object* owner) {
        std::erase_if(handlers, [&](auto& each) { return each->owner == owner; });
    }

    void Clear() { handlers.clear(); }

    void Raise(Arguments... arguments) const {
        for (const auto& handler : std::vector(handlers)) {
            if (handler->owner) Guarded("an event handler", [&] { handler->function(arguments...); });
        }
    }

private:
    struct Handler {
        Ref<Object> owner;
        std::string method;
        Function function;
    };

    // Pointers to the methods of different classes cannot be compared, but their bytes can.
    template <class Method>
    static std::string Identity(Method method) {
        return {reinterpret_cast<const char*>(&method), sizeof method};
    }

    void Add(Object* owner, std::string method, Function function) {
        Unsubscribe(nullptr);
        handlers.push_back(std::make_shared<Handler>(Handler{owner, std::move(method), std::move(function)}));
    }

    std::vector<std::shared_ptr<const Handler>> handlers;
};

}  // namespace afterhours
