#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace afterhours {

class Task;

// A sequence that runs over several frames. Calling a routine only prepares it: it runs when it is started
// (Component::StartRoutine) or awaited from another routine.
//
// A routine takes its parameters by value and is never a capturing lambda. g++ 12 destroys some temporaries of a
// co_await expression twice: a lambda that captures more than pointers and numbers, a braced aggregate that owns
// memory, the result of `?:`. Give those a name first.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Task* task = nullptr;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool await_ready() const { return !frame || frame.done(); }
    void await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class Task;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

// What a routine waits for: `co_await Seconds(0.5f)`.
class [[nodiscard]] Wait {
public:
    enum class Kind { Frame, EndOfFrame, Time, Condition };

    explicit Wait(Kind kind = Kind::Frame) : kind(kind) {}
    // A timed wait with a condition ends early once the condition holds.
    Wait(float seconds, Clock clock, std::function<bool()> condition = {});
    explicit Wait(std::function<bool()> condition) : kind(Kind::Condition), condition(std::move(condition)) {}

    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Frame caller) const;
    void await_resume() const {}

private:
    friend class Task;

    Kind kind;
    Clock clock = Clock::Scaled;
    double deadline = 0;
    std::function<bool()> condition;
};

Wait NextFrame();
// After this frame's layout and drawing.
Wait EndOfFrame();
// A timed wait lasts at least one frame.
Wait Seconds(float seconds, Clock clock = Clock::Scaled);
Wait RealSeconds(float seconds);
// Tested at once and then every frame.
Wait Until(std::function<bool()> condition);
// Whichever comes first: the time, or the condition, tested as Until's.
Wait SecondsOrUntil(float seconds, std::function<bool()> condition, Clock clock = Clock::Scaled);

// Calls `step` every frame with the progress from 0 to 1, and last with exactly 1.
Routine Animate(float duration, std::function<void(float)> step, Clock clock = Clock::Scaled);

// A started routine. It reads as false once the routine has ended or been stopped, and can be awaited.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Task> task) : task(std::move(task)) {}

    explicit operator bool() const;
    // Harmless on an empty handle. A routine that is on the call stack goes on until its next co_await.
    void Stop();
    Wait operator co_await() const;

private:
    std::weak_ptr<Task> task;
};

// Lets a routine wait for a completion callback, which may safely outlive the routine:
//     Completion done;
//     player->Play(done.Signal());
//     co_await done;
class Completion {
public:
    // Takes and ignores any arguments.
    auto Signal() const {
        return [done = done](auto&&...) { *done = true; };
    }
    bool IsDone() const { return *done; }
    Wait operator co_await() const;

private:
    std::shared_ptr<bool> done = std::make_shared<bool>(false);
};

// Runs a function when the scope is left, also when the routine that holds it is stopped.
class [[nodiscard]] ScopeGuard {
public:
    explicit ScopeGuard(Callback cleanUp) : cleanUp(std::move(cleanUp)) {}
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;
    ~ScopeGuard();

private:
    Callback cleanUp;
};

// The scheduler. Game code starts routines through the component that owns them.
namespace Routines {

RoutineHandle Start(Object& owner, Routine routine);
void StopAll(const Object& owner);
void StopEverything();
void ResumeAfterUpdate();
void ResumeAtEndOfFrame();

}  // namespace Routines
}  // namespace afterhours
