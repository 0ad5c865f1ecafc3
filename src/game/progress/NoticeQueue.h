#pragma once

#include <deque>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace afterhours {

class AudioClip;

// Slides notices onto the screen one at a time, holds them and slides them away. It is a member of the component that
// runs it, and adds its own fields to that component's.
class NoticeQueue {
public:
    NoticeQueue(Component& host, Clock clock) : host(host), clock(clock) {}

    void Describe(Fields& fields);

    // Where the host makes its notices; none if level data names no place.
    SceneObject* Parent() const { return notificationParent; }
    // The notice waits out of sight for its turn, and is destroyed after it.
    void Enqueue(SceneObject& notice);
    // Destroys the notice on screen and those that wait.
    void Clear();
    bool IsShowing() const { return static_cast<bool>(showing); }

private:
    Routine ShowAll();
    Routine Show(Ref<SceneObject> notice);
    Routine Slide(Ref<SceneObject> notice, Vec2 from, Vec2 to);

    Ref<SceneObject> notificationParent;
    Vec2 showPosition;
    Vec2 hidePosition{0, 100};
    float animationDuration = 0.5f;
    float displayDuration = 3;
    Ref<AudioClip> notificationSound;

    Component& host;
    Clock clock;
    std::deque<Ref<SceneObject>> notices;  // The first is the one on screen.
    RoutineHandle showing;
};

}  // namespace afterhours
