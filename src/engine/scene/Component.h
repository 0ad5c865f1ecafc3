#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/SceneObject.h"

namespace afterhours {

class Fields;

// One behaviour of a scene object. It comes to life when its object is first active in a scene; its methods can be
// called before that.
//
// A class may declare `static constexpr int ExecutionOrder`; its hooks then run before those of higher orders (0).
class Component : public Object {
public:
    // Lists the fields that level data sets and cloning copies. An override calls its base first.
    virtual void Describe(Fields& /*fields*/) {}

    // Once, on coming to life, even while disabled.
    virtual void OnCreated() {}
    // Whenever it becomes, or stops being, both enabled and on an active object.
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    // Once, before its first update.
    virtual void OnFirstFrame() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    // Only if it came to life. Refs to it are still good here.
    virtual void OnDestroyed() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    SceneObject& Owner() const { return *owner; }
    Transform& GetTransform() const { return owner->GetTransform(); }
    const std::string& ObjectName() const { return owner->Name(); }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return awake; }
    // Destroy has been asked for its object or an ancestor.
    bool IsDying() const { return owner->IsDying(); }

    template <class T>
    T* Get() const {
        return owner->Get<T>();
    }

    // Runs the routine up to its first wait. It dies with this component or when the object is deactivated; on an
    // inactive object it is refused with an error.
    RoutineHandle StartRoutine(Routine routine);
    // Stops what the handle holds and puts the new routine there.
    void RestartRoutine(RoutineHandle& handle, Routine routine);
    void StopAllRoutines();
    RoutineHandle CallAfter(float seconds, Callback call, Clock clock = Clock::Scaled);

private:
    friend class Cloner;
    friend class Lifecycle;
    friend class SceneObject;

    SceneObject* owner = nullptr;
    const ComponentClass* componentClass = nullptr;
    bool enabled = true;
    bool created = false;
    bool awake = false;
    bool hadFirstFrame = false;
    bool ownsRoutines = false;
    bool destroyed = false;
};

// Gives a manager its static `Instance`, which reads as none once the manager is destroyed.
template <class T>
class Singleton {
public:
    static inline Ref<T> Instance;

protected:
    // For OnCreated: the first copy becomes the Instance; a later one destroys its own object and gets false.
    bool ClaimInstance() {
        T* self = static_cast<T*>(this);
        if (Instance && Instance != self) {
            Destroy(&self->Owner());
            return false;
        }
        Instance = self;
        return true;
    }
};

namespace detail {

// True unless `&T::hook` still names Component's own, which is public.
#define AFTERHOURS_OVERRIDES(hook)                                        \
    !requires {                                                           \
        requires std::same_as<decltype(&T::hook), void (Component::*)()>; \
    }

template <class T>
constexpr ComponentClass DescribeClass() {
    ComponentClass result{[]() -> Component* { return new T; }};
    result.hasFixedUpdate = AFTERHOURS_OVERRIDES(OnFixedUpdate);
    result.hasUpdate = AFTERHOURS_OVERRIDES(OnUpdate);
    result.hasLateUpdate = AFTERHOURS_OVERRIDES(OnLateUpdate);
    if constexpr (requires { T::ExecutionOrder; }) result.executionOrder = T::ExecutionOrder;
    return result;
}

#undef AFTERHOURS_OVERRIDES

}  // namespace detail

template <class T>
const ComponentClass& ComponentClass::Of() {
    static constexpr ComponentClass Described = detail::DescribeClass<T>();
    return Described;
}

}  // namespace afterhours
