/*
 * Runs the whole scene and its camera. PlayRoutine starts the bus, takes the camera over, waits a
 * moment and then awaits the player's performance, while OnLateUpdate reads isPlaying and
 * isChasing to decide what to frame. The camera follows a target object of this class's own, which
 * is eased towards the bus or towards the middle between bus and player. Ending the routine does
 * not stop the bus; that is left to StopPerformance. Preview wraps the same path in snapshots and
 * undoes it.
 */
#include "game/search/missedbus/SearchTimeoutSettlementController.h"

#include "engine/core/Fields.h"
#include "engine/render/FollowCamera.h"
#include "engine/scene/Transform.h"
#include "game/search/CameraZoomController.h"
#include "game/search/missedbus/SearchTimeoutBusPerformance.h"
#include "game/search/missedbus/SearchTimeoutPlayerPerformance.h"

namespace afterhours {

void SearchTimeoutSettlementController::Describe(Fields& fields) {
    fields("busPerformance", busPerformance)("playerPerformance", playerPerformance);
    fields("cameraZoomController", cameraZoomController)("focusDelay", focusDelay);
    fields("initialOrthographicSize", initialOrthographicSize)("minimumOrthographicSize", minimumOrthographicSize);
    fields("maximumOrthographicSize", maximumOrthographicSize)("framingPadding", framingPadding);
    fields("cameraPositionSmoothTime", cameraPositionSmoothTime)("cameraSizeSmoothTime", cameraSizeSmoothTime);
    fields("boardedOrthographicSize", boardedOrthographicSize)("postBoardHoldDuration", postBoardHoldDuration);
    fields("restoreCameraOnEnd", restoreCameraOnEnd);
}

// Checked before each start; the bus root is needed because the camera and the player's
// performance both read it.
bool SearchTimeoutSettlementController::CanPlay() const {
    return !isPlaying && playerPerformance && busPerformance && busPerformance->Root();
}

FollowCamera* SearchTimeoutSettlementController::VirtualCamera() const {
    return cameraZoomController ? cameraZoomController->VirtualCamera() : nullptr;
}

Routine SearchTimeoutSettlementController::PlayRoutine(bool useInventory) {
    if (!CanPlay()) co_return;
    isPlaying = true;
    // Runs at any exit after this point, also when the routine is cut short. Without
    // restoreCameraOnEnd the camera keeps the last framing, as OnLateUpdate stops moving it once
    // isPlaying is false.
    const ScopeGuard cleanUp(WhileAlive([this] {
        isPlaying = isChasing = false;
        if (playerPerformance) playerPerformance->Boarded.Unsubscribe(this);
        if (restoreCameraOnEnd) RestoreCamera();
    }));

    // Comes first because Play works out the direction that MoveDirection hands to the player
    // below.
    busPerformance->Play();
    TakeCamera();
    if (focusDelay > 0) co_await RealSeconds(focusDelay);

    playerPerformance->Boarded.Subscribe(this, &SearchTimeoutSettlementController::HandlePlayerBoarded);
    isChasing = true;
    co_await playerPerformance->PlayRoutine(busPerformance->Root(), busPerformance->MoveDirection(), useInventory);
    // Also covers a player performance that returned early, without raising Boarded.
    isChasing = false;
    if (postBoardHoldDuration > 0) co_await RealSeconds(postBoardHoldDuration);
}

void SearchTimeoutSettlementController::HandlePlayerBoarded() {
    // Ends the shared framing at the moment of boarding, before the listeners of BoardingCompleted
    // run. The hold in PlayRoutine then shows the bus alone at the boarded size.
    isChasing = false;
    BoardingCompleted.Raise();
}

void SearchTimeoutSettlementController::StopPerformance() {
    if (busPerformance) busPerformance->StopPerformance();
}

void SearchTimeoutSettlementController::TakeCamera() {
    FollowCamera* camera = VirtualCamera();
    // A camera implies a zoom controller, since VirtualCamera gets it from there, so the
    // controller needs no check of its own below.
    if (!camera) return;
    oldFollow = camera->target;
    oldSize = camera->lensSize;
    oldZoomEnabled = cameraZoomController->IsEnabled();
    // Switched off while OnLateUpdate sets the lens size; the former state is kept for
    // RestoreCamera.
    cameraZoomController->SetEnabled(false);

    if (!cameraTarget) cameraTarget = &SceneObject::Create("TimeoutCameraTarget", this).GetTransform();
    // Starts from what the camera was following, or else from the bus, so the view glides to the
    // scene instead of jumping.
    cameraTarget->SetPosition((oldFollow ? oldFollow.Get() : busPerformance->Root())->Position());
    // The velocities carry the easing from frame to frame, and leftovers from an earlier run would
    // push the first frames.
    cameraPositionVelocity = {};
    cameraSizeVelocity = 0;
    camera->target = cameraTarget;
}

// Relies on the values saved by TakeCamera. It does not clear them, so Preview can call it again
// after PlayRoutine has already done so.
void SearchTimeoutSettlementController::RestoreCamera() {
    FollowCamera* camera = VirtualCamera();
    if (!camera) return;
    camera->target = oldFollow;
    camera->lensSize = oldSize;
    cameraZoomController->SetEnabled(oldZoomEnabled);
}

void SearchTimeoutSettlementController::OnLateUpdate() {
    FollowCamera* camera = VirtualCamera();
    if (!isPlaying || !camera) return;
    Vec2 focus = busPerformance->Root()->Position();
    float size = playerPerformance->IsBoarded() ? boardedOrthographicSize : initialOrthographicSize;
    if (const Transform* runner = playerPerformance->PlayerRoot(); isChasing && runner) {
        // The size has to be taken while focus is still the bus; measured from the midpoint the
        // gap would come out half as long.
        size = FramingSize(runner->Position() - focus);
        focus = (focus + runner->Position()) / 2;
    }
    const float delta = Time::Delta(Clock::Real);
    cameraTarget->SetPosition(
        SmoothDamp(cameraTarget->Position(), focus, cameraPositionVelocity, cameraPositionSmoothTime, delta));
    camera->lensSize = SmoothDamp(camera->lensSize, size, cameraSizeVelocity, cameraSizeSmoothTime, delta);
}

float SearchTimeoutSettlementController::FramingSize(Vec2 gap) const {
    constexpr float Aspect = ScreenSize.x / ScreenSize.y;
    // The lens size counts as half the visible height, so the width is converted by the aspect
    // ratio and the larger need wins. A purely vertical gap of 10 gives 5, plus 1.5 padding makes
    // 6.5; a gap of 0 gives 1.5, which the default minimum raises to 5.
    const float halfExtent = std::max(std::abs(gap.y), std::abs(gap.x) / Aspect) / 2;
    return Clamp(framingPadding + halfExtent, minimumOrthographicSize, maximumOrthographicSize);
}

void SearchTimeoutSettlementController::DebugPlayGameEnd() {
    // CanPlay does not ask for a player root, but Preview uses it straight away.
    if (CanPlay() && playerPerformance->PlayerRoot()) StartRoutine(Preview());
}

Routine SearchTimeoutSettlementController::Preview() {
    // The snapshots precede PlayRoutine because it leaves the bus driving and the player attached
    // to it.
    const ActorState bus(busPerformance->Root()->Owner());
    const ActorState player(playerPerformance->PlayerRoot()->Owner());
    const Vec2 visualScale = playerPerformance->Visual().scale;
    co_await PlayRoutine(false);
    // The bus must stop first, or its routine would go on moving it after the undo.
    StopPerformance();
    bus.Undo();
    // After the bus, since moving that also carries the attached player; this detaches the player
    // and then sets its own place.
    player.Undo();
    playerPerformance->Visual().scale = visualScale;
    RestoreCamera();
}

}  // namespace afterhours
