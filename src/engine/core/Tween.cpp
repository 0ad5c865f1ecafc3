/*
 * Plays timelines of timed changes as routines that run frame by frame. The building methods only
 * collect changes with their start times; Play copies them into a routine owned by the shared
 * TweenPlayer, and Run then moves each change to the current time until all are done. Handle and
 * routine share one paused flag, through which Pause and Kill reach a tween that is already
 * running.
 */
#include "engine/core/Tween.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"

namespace afterhours {
namespace {

// Frame times do not add up exactly, and a tween must not need a further frame for what is missing.
constexpr float TimeTolerance = 1e-4f;

// Owns the routines of all tweens, which outlive whoever played them.
struct TweenPlayer : Object {
    // Of its own, so that a shake leaves the dice of the game's rules alone.
    RandomGenerator random{1};
};

// The turning points of a shake, within the unit circle, from rest to rest.
std::vector<Vec2> ShakePath(float duration, ShakeStyle style, float firstAngle) {
    // The path has one point more than there are swings. Half a second at a vibrato of 10 is 5
    // swings: rest, four turning points and rest, with a reach of 1, 0.8, 0.6 and 0.4 when it
    // fades. At least 2 swings are needed for one turning point.
    const int swings = Clamp(RoundToInt(duration * static_cast<float>(style.vibrato)), 2, 1000);
    std::vector<Vec2> path{{}};
    float angle = firstAngle;
    for (int swing = 0; swing < swings - 1; ++swing) {
        const float reach = style.fadeOut ? 1 - static_cast<float>(swing) / static_cast<float>(swings) : 1;
        path.push_back(Vec2{reach, 0}.Rotated(angle));
        angle += 180 + Service<TweenPlayer>().random.Range(-style.randomness, style.randomness);
    }
    path.emplace_back();
    return path;
}

// With 6 points, a t of 0.5 is place 2.5, halfway from point 2 to point 3. At a t of 1 the place
// is the last point itself, so `from` is held one before it to keep `from + 1` in range.
Vec2 Along(const std::vector<Vec2>& path, float t) {
    const float place = Clamp01(t) * static_cast<float>(path.size() - 1);
    const size_t from = std::min(static_cast<size_t>(place), path.size() - 2);
    return Lerp(path[from], path[from + 1], SmoothStep(place - static_cast<float>(from)));
}

// The rest value is read at the first step, not when the tween is built, so a shake that follows a
// move swings about where the move ended. Each step writes rest plus offset, so nothing adds up
// from step to step.
template <class T, class Offset>
auto AroundRest(T& field, Offset offset) {
    return [&field, offset, rest = std::optional<T>()](float t) mutable {
        if (!rest) rest = field;
        field = *rest + offset(t);
    };
}

}  // namespace

void TweenHandle::Kill() {
    // A callback may kill its own tween, whose routine then runs on until its next wait.
    Pause();
    routine.Stop();
}

Tween::Tween(Object* target, float seconds, std::function<void(float)> apply) : duration(std::max(0.f, seconds)) {
    changes.push_back({target, 0, duration, std::move(apply)});
}

Tween Tween::Shake(Object* target, Vec2& field, Vec2 strength, float duration, ShakeStyle style) {
    const auto path = ShakePath(duration, style, Service<TweenPlayer>().random.Range(0.f, 360.f));
    return {target, duration, AroundRest(field, [=](float t) { return Along(path, t) * strength; })};
}

Tween Tween::Shake(Object* target, float& field, float strength, float duration, ShakeStyle style) {
    const auto path = ShakePath(duration, style, 0);
    return {target, duration, AroundRest(field, [=](float t) { return Along(path, t).x * strength; })};
}

Tween& Tween::EasedBy(Ease ease) {
    for (Change& change : changes) change.ease = std::bind_front(Eased, ease);
    return *this;
}

// The binding holds its own copy of the curve, so the caller's may go before the tween does.
Tween& Tween::EasedBy(const Curve& curve) {
    for (Change& change : changes) change.ease = std::bind_front(&Curve::Evaluate, curve);
    return *this;
}

Tween& Tween::Then(const Tween& other) {
    lastStart = duration;
    return Join(other);
}

// After a change of 1 s, Then with 2 s starts at 1 and ends at 3, and a Join after that starts at
// 1 as well. The list is copied first because the other may be this very tween, whose list grows
// in the loop.
Tween& Tween::Join(const Tween& other) {
    for (Change change : std::vector(other.changes)) {
        change.start += lastStart;
        changes.push_back(std::move(change));
    }
    duration = std::max(duration, lastStart + other.duration);
    return *this;
}

// Adds no change, only length. After a change of 1 s, Wait(0.5) puts the end at 1.5, where Then
// starts, while Join starts with the wait, at 1.
Tween& Tween::Wait(float seconds) {
    lastStart = duration;
    duration += std::max(0.f, seconds);
    return *this;
}

// A change of no length, applied once. Without an owner the player stands in as target, since
// MoveTo skips a change that has none.
Tween& Tween::Call(Callback callback, Object* owner) {
    return Then({owner ? owner : &Service<TweenPlayer>(), 0, [callback](float) { Notify(callback); }});
}

TweenHandle Tween::Play(Clock clock) const {
    TweenHandle handle;
    handle.routine = Routines::Start(Service<TweenPlayer>(), Run(*this, clock, handle.paused));
    return handle;
}

// The last step passes exactly 1, so a change ends on its end value whatever the frame times were.
// A change of no length is done as soon as it starts and so never reaches the division. One whose
// target is gone is still marked done, or Run would never finish.
void Tween::Change::MoveTo(float time) {
    if (done || time < start - TimeTolerance) return;
    done = time >= start + duration - TimeTolerance;
    const float progress = done ? 1 : Clamp01((time - start) / duration);
    if (target) Guarded("a tween", [&] { apply(ease ? ease(progress) : progress); });
}

// Takes its arguments by value, as the routine lives on after Play returns; each playing thus has
// its own start values and can be repeated. It ends when the full length, a final wait included,
// has passed and each change is done.
Routine Tween::Run(Tween tween, Clock clock, std::shared_ptr<const bool> paused) {
    // When one long frame passes several changes, the earlier must finish before the later read
    // their start values. Being stable, the sort keeps changes of equal start in the order added.
    std::ranges::stable_sort(tween.changes, {}, &Change::start);
    float time = 0;
    do {
        co_await NextFrame();
        if (!*paused) time += Time::Delta(clock);
        for (Change& change : tween.changes) {
            // Tested again for each change, as the callback of the one before may have paused or
            // killed this tween.
            if (!*paused) change.MoveTo(time);
        }
    } while (time < tween.duration - TimeTolerance || !std::ranges::all_of(tween.changes, &Change::done));
}

}  // namespace afterhours
