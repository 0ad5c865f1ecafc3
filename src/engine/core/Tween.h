#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace afterhours {

// A playing tween. It reads as false once the tween has completed or been killed, and can be awaited.
class TweenHandle {
public:
    explicit operator bool() const { return static_cast<bool>(routine); }
    void Pause() { *paused = true; }
    void Resume() { *paused = false; }
    // Leaves every value where it is and calls no further callback.
    void Kill();
    Wait operator co_await() const { return routine.operator co_await(); }

private:
    friend class Tween;

    RoutineHandle routine;
    std::shared_ptr<bool> paused = std::make_shared<bool>(false);
};

struct ShakeStyle {
    int vibrato = 10;       // Swings a second.
    float randomness = 90;  // By how many degrees a swing may miss the opposite of the one before.
    bool fadeOut = true;
};

// A timeline of changing values. It is only a description until it is played:
//     flash = Tween::To(image, image->color, Color::White, rise).Wait(hold)
//                 .Then(Tween::To(image, image->color, Color::Clear, fall))
//                 .Call([this] { Finish(); }, this).Play();
// Each change names the object that it writes to, and is skipped once that is destroyed.
class Tween {
public:
    // Moves a field of the target from whatever it holds when its turn comes.
    template <class T>
    static Tween To(Object* target, T& field, std::type_identity_t<T> end, float duration) {
        return Tween(target, duration, [&field, end, start = std::optional<T>()](float t) mutable {
            if (!start) start = field;
            field = Between(*start, end, t);
        });
    }

    // Both swing a field about its value, as far as `strength`, and put it back.
    static Tween Shake(Object* target, Vec2& field, Vec2 strength, float duration, ShakeStyle style = {});
    static Tween Shake(Object* target, float& field, float strength, float duration, ShakeStyle style = {});

    // Both apply to every change added so far. Without them a change is linear.
    Tween& EasedBy(Ease ease);
    Tween& EasedBy(const Curve& curve);

    // Starts the other after everything so far.
    Tween& Then(const Tween& other);
    // Starts the other together with what was last added.
    Tween& Join(const Tween& other);
    Tween& Wait(float seconds);
    // Calls back after everything so far, unless an owner was given and is gone.
    Tween& Call(Callback callback, Object* owner = nullptr);

    // The first step is taken in the next frame. The tween goes on whether or not the handle is kept.
    TweenHandle Play(Clock clock = Clock::Scaled) const;

    Tween() = default;

private:
    struct Change {
        Ref<Object> target;
        float start = 0;
        float duration = 0;
        std::function<void(float)> apply;
        std::function<float(float)> ease;
        bool done = false;

        void MoveTo(float time);
    };

    Tween(Object* target, float seconds, std::function<void(float)> apply);

    template <class T>
    static T Between(T start, T end, float t) {
        return t == 1 ? end : LerpUnclamped(start, end, t);
    }

    static Routine Run(Tween tween, Clock clock, std::shared_ptr<const bool> paused);

    std::vector<Change> changes;
    float lastStart = 0;
    float duration = 0;
};

}  // namespace afterhours
