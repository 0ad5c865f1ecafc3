#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace afterhours {

class PlayerController2D;
class Rigidbody;

// Takes an object out of the hands of physics and of the player for a performance, and can give it back.
class ActorState {
public:
    // Remembers how the object is, and changes nothing.
    explicit ActorState(SceneObject& actor);

    void TakeOver() const;
    void GiveBack() const;
    // Also puts it where it was.
    void Undo() const;

private:
    void SetKinematic(bool kinematic) const;

    Ref<SceneObject> actor;
    Ref<SceneObject> parent;
    Ref<Rigidbody> body;
    Ref<PlayerController2D> controller;
    Vec2 position;
    float rotation;
    bool wasActive;
    bool wasKinematic;
    bool wasSimulated;
    bool couldMove;
};

}  // namespace afterhours
