#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Lifecycle.h"

namespace afterhours {
namespace {

Routine Delayed(float seconds, Callback call, Clock clock) {
    co_await Seconds(seconds, clock);
    call();
}

}  // namespace

void Component::SetEnabled(bool value) {
    if (std::exchange(enabled, value) != value && created) Lifecycle::Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner->IsActive() || destroyed) {
        // What is being torn down may still be asked to animate; that is nobody's mistake.
        if (!IsDying()) Log::Error("{0} cannot start a routine: {1} is inactive", ClassName(), owner->Path());
        return {};
    }
    ownsRoutines = true;
    return Routines::Start(*this, std::move(routine));
}

void Component::RestartRoutine(RoutineHandle& handle, Routine routine) {
    handle.Stop();
    RoutineHandle started = StartRoutine(std::move(routine));
    // The routine's first steps may themselves have put a successor in the handle.
    if (!handle) handle = std::move(started);
}

void Component::StopAllRoutines() {
    if (std::exchange(ownsRoutines, false)) Routines::StopAll(*this);
}

RoutineHandle Component::CallAfter(float seconds, Callback call, Clock clock) {
    return StartRoutine(Delayed(seconds, std::move(call), clock));
}

}  // namespace afterhours
