/*
 * Runs coroutines as cooperative tasks. Starting one runs it at once up to its first wait; later
 * the two resume passes, after the update and at the end of the frame, continue the tasks that are
 * due. A co_await finds its task through the promise: a nested routine pushes its frame, a Wait is
 * stored on the task, and control falls back to the loop in Run. Tasks that are over leave the
 * list only after the end-of-frame pass.
 */
#include "engine/core/Routine.h"

#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Service.h"

namespace afterhours {

// A started routine with the routines nested in it. The innermost frame is resumed from a loop, so that nesting uses no
// stack and a stop takes effect at the next co_await of any kind.
class Task {
public:
    Task(Object& owner, Routine routine) : owner(&owner), ownerName(owner.ClassName()), root(std::move(routine)) {
        if (root->frame) Push(root->frame);
    }

    bool IsOver() const { return stopped || frames.empty(); }
    bool BelongsTo(const Object& object) const { return owner == &object; }

    void Push(Routine::Frame frame) {
        // Awaits inside this frame reach the task through this pointer, so it must be set before
        // the frame is resumed.
        frame.promise().task = this;
        frames.push_back(frame);
    }

    void WaitFor(Wait next) {
        wait = std::move(next);
        waitingSince = Time::Frame();
    }

    void Run() {
        wait.reset();
        running = true;
        while (!IsOver() && !wait) {
            // The resume may push a nested frame, so the handle is copied first. If A awaits B, A
            // is suspended but not done and stays; B runs next, is popped when done, and then A
            // goes on.
            const Routine::Frame innermost = frames.back();
            innermost.resume();
            if (innermost.done()) frames.pop_back();
        }
        running = false;
        // A failure of a nested routine is rethrown in the one that awaits it; the root has none
        // above it, so its failure comes out here.
        if (frames.empty()) Guarded(ownerName, [this] { root->await_resume(); });
        // Completes a stop that was asked for while the frames were on the call stack.
        if (IsOver()) Stop();
    }

    void ResumeIfDue(bool atEndOfFrame) {
        if (IsOver() || running) return;
        if (!owner) return Stop();
        try {
            // The condition of the wait may itself stop this task, hence the second check.
            if (IsDue(atEndOfFrame) && !IsOver()) Run();
        } catch (const std::exception& error) {
            Log::Error("Exception in a wait of {0}: {1}", ownerName, error.what());
            Stop();
        }
    }

    void Stop() {
        stopped = true;
        // A running frame must not be destroyed under itself; Run calls Stop again once control is
        // back.
        if (running || !root) return;
        // Moved out first: a destructor in the frames may stop this task again.
        const Routine ending = std::move(*root);
        // Destroying the root's frame also destroys the nested routines held in it. The handles in
        // `frames` then dangle, and `stopped` keeps them from being resumed.
        root.reset();
    }

private:
    bool IsDue(bool atEndOfFrame) const {
        // Frame lengths are rounded floats; without slack 1/30 s could take three frames at 60 Hz.
        constexpr double Tolerance = 1e-4;
        // Each pass takes its own kind: end-of-frame waits are due only in the late pass, the
        // others only in the early one.
        if (wait->kind == Wait::Kind::EndOfFrame || atEndOfFrame) {
            return wait->kind == Wait::Kind::EndOfFrame && atEndOfFrame;
        }
        // A wait begun in this frame is not due before the next, even Seconds(0).
        if (waitingSince == Time::Frame()) return false;
        if (wait->condition && wait->condition()) return true;
        if (wait->kind == Wait::Kind::Time) return Time::PreciseNow(wait->clock) + Tolerance >= wait->deadline;
        return wait->kind == Wait::Kind::Frame;
    }

    Ref<Object> owner;
    // Refers to the cache of BareName, so it can still be logged once the owner is gone.
    const std::string& ownerName;
    std::optional<Routine> root;
    std::vector<Routine::Frame> frames;
    std::optional<Wait> wait;
    std::uint64_t waitingSince = 0;
    bool running = false;
    bool stopped = false;
};

namespace {

struct Scheduler {
    std::vector<std::shared_ptr<Task>> tasks;
};

// Visits by index, for the visit may start more tasks.
void ForEachTask(const auto& visit) {
    auto& tasks = Service<Scheduler>().tasks;
    // The count is taken beforehand, so tasks started by a visit are left out. Nothing may be
    // erased meanwhile, or the indices would shift.
    for (size_t index = 0, count = tasks.size(); index < count; ++index) visit(*tasks[index]);
}

}  // namespace

Routine::~Routine() {
    if (frame) frame.destroy();
}

void Routine::await_suspend(Frame caller) {
    caller.promise().task->Push(frame);
}

void Routine::await_resume() const {
    if (frame && frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

// The deadline counts from construction, not from the co_await.
Wait::Wait(float seconds, Clock clock, std::function<bool()> condition)
    : kind(Kind::Time), clock(clock), deadline(Time::PreciseNow(clock) + seconds), condition(std::move(condition)) {}

void Wait::await_suspend(Routine::Frame caller) const {
    caller.promise().task->WaitFor(*this);
}

Wait NextFrame() {
    return Wait(Wait::Kind::Frame);
}

Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

Wait Seconds(float seconds, Clock clock) {
    return {seconds, clock};
}

Wait RealSeconds(float seconds) {
    return {seconds, Clock::Real};
}

Wait Until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

Wait SecondsOrUntil(float seconds, std::function<bool()> condition, Clock clock) {
    return {seconds, clock, std::move(condition)};
}

Routine Animate(float duration, std::function<void(float)> step, Clock clock) {
    // With a duration of 0.1 and frames of 0.04 the steps are 0.4, 0.8 and 1, then 1 again a frame
    // later. A duration of 0 or less gives just the last step.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta(clock);
        step(Clamp01(elapsed / duration));
        co_await NextFrame();
    }
    step(1);
}

RoutineHandle::operator bool() const {
    const auto running = task.lock();
    return running && !running->IsOver();
}

void RoutineHandle::Stop() {
    // The handle is emptied first, so it reads as false at once, even if the routine still runs to
    // its next co_await.
    if (const auto running = std::exchange(task, {}).lock()) running->Stop();
}

Wait RoutineHandle::operator co_await() const {
    return Until([handle = *this] { return !handle; });
}

Wait Completion::operator co_await() const {
    return Until([done = done] { return *done; });
}

ScopeGuard::~ScopeGuard() {
    Guarded("a scope guard", cleanUp);
}

RoutineHandle Routines::Start(Object& owner, Routine routine) {
    const auto task = std::make_shared<Task>(owner, std::move(routine));
    // Listed before it runs, so that a StopAll from within its first stretch reaches it.
    Service<Scheduler>().tasks.push_back(task);
    task->Run();
    return RoutineHandle(task);
}

// Must come before the owner's Expire: after that the tasks' Refs read as none and match nothing
// here.
void Routines::StopAll(const Object& owner) {
    ForEachTask([&](Task& task) {
        if (task.BelongsTo(owner)) task.Stop();
    });
}

void Routines::StopEverything() {
    ForEachTask([](Task& task) { task.Stop(); });
}

void Routines::ResumeAfterUpdate() {
    ForEachTask([](Task& task) { task.ResumeIfDue(false); });
}

void Routines::ResumeAtEndOfFrame() {
    ForEachTask([](Task& task) { task.ResumeIfDue(true); });
    std::erase_if(Service<Scheduler>().tasks, [](const auto& task) { return task->IsOver(); });
}

}  // namespace afterhours
