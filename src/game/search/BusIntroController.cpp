/*
 * Moves the bus in a straight line to its stop and squashes the trees its trigger meets on the
 * way. PlayRoutine fixes the direction of travel before the first step, and OnTriggerEnter turns
 * each tree to that direction.
 */
#include "game/search/BusIntroController.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/scene/Transform.h"
#include "game/settings/AudioManager.h"

namespace afterhours {

void BusIntroController::Describe(Fields& fields) {
    fields("startPoint", startPoint)("endPoint", endPoint)("moveSpeed", moveSpeed)("stopDelay", stopDelay);
    fields("treeLayer", treeLayer)("treeStretchX", treeStretchX);
    fields("busSound", busSound)("crushSound", crushSound)("crushVolume", crushVolume);
}

Routine BusIntroController::PlayRoutine() {
    constexpr float CloseEnough = 0.1f;
    Transform& bus = GetTransform();
    if (startPoint) bus.SetPosition(startPoint->Position());
    // Without an end point the bus is already at its stop, so the loop is skipped and only the
    // delay remains.
    const Vec2 stop = endPoint ? endPoint->Position() : bus.Position();
    if (Distance(bus.Position(), stop) > CloseEnough) crushDir = (stop - bus.Position()).Normalized();
    AudioManager::PlaySFX(busSound);

    while (Distance(bus.Position(), stop) > CloseEnough) {
        bus.SetPosition(MoveTowards(bus.Position(), stop, moveSpeed * Time::Delta()));
        co_await NextFrame();
    }
    if (stopDelay > 0) co_await Seconds(stopDelay);
}

void BusIntroController::OnTriggerEnter(Collider& other) {
    SceneObject& tree = other.Owner();
    // A tree with several colliders can be reported more than once. The first report disables them
    // all, so later ones end here and the stretch is not applied twice, which would turn 3 into 9.
    if (!treeLayer.Contains(tree.layer) || !other.IsEnabled()) return;
    Transform& pose = tree.GetTransform();
    pose.SetWorldRotation(crushDir.Degrees());
    pose.scale.x = treeStretchX * std::abs(pose.scale.x);
    for (Collider* collider : tree.GetAll<Collider>()) collider->SetEnabled(false);
    AudioManager::PlaySFX(crushSound, crushVolume);
}

}  // namespace afterhours
