/*
 * Records an actor's parent, pose, physics and control flags on construction, so that a
 * performance can borrow the actor and return it. TakeOver may change what was recorded, so the
 * snapshot has to be made before it. GiveBack returns the parent, control and physics but leaves
 * the actor where it is; Undo goes on to restore position, rotation and active state.
 */
#include "game/search/missedbus/ActorState.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "game/search/player/PlayerController2D.h"

namespace afterhours {

ActorState::ActorState(SceneObject& actor)
    : actor(&actor),
      parent(actor.Parent()),
      body(actor.Get<Rigidbody>()),
      controller(actor.Get<PlayerController2D>()),
      position(actor.GetTransform().Position()),
      rotation(actor.GetTransform().WorldRotation()),
      wasActive(actor.IsActiveSelf()),
      wasKinematic(body && body->isKinematic),
      wasSimulated(body && body->IsEnabled()),
      couldMove(controller && controller->canMove) {}

void ActorState::TakeOver() const {
    SetActive(actor, true);
    if (controller) controller->canMove = false;
    if (body) body->SetEnabled(true);
    SetKinematic(true);
}

void ActorState::GiveBack() const {
    if (!actor) return;
    actor->SetParent(parent, Keep::World);
    if (controller) controller->canMove = couldMove;
    if (body) body->SetEnabled(wasSimulated);
    SetKinematic(wasKinematic);
}

// The parent comes back first, keeping the world pose, and the recorded world pose is then set on
// top of it.
void ActorState::Undo() const {
    GiveBack();
    actor->GetTransform().SetPosition(position);
    actor->GetTransform().SetWorldRotation(rotation);
    actor->SetActive(wasActive);
}

void ActorState::SetKinematic(bool kinematic) const {
    if (!body) return;
    // Cleared in both directions, so that no old motion carries over into the performance or out
    // of it.
    body->velocity = {};
    body->angularVelocity = 0;
    body->isKinematic = kinematic;
}

}  // namespace afterhours
