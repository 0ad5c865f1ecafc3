/*
 * Turns wheel, pinch and button input into a target lens size and eases the camera towards it each
 * frame. Every input goes through ZoomIn, which keeps the target within its limits; a positive
 * amount makes the size smaller. TrackFingers has to run before Pinch, which counts only the
 * fingers it has admitted.
 */
#include "game/search/CameraZoomController.h"

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/render/FollowCamera.h"
#include "engine/ui/HitTest.h"

namespace afterhours {

void CameraZoomController::Describe(Fields& fields) {
    fields("virtualCamera", virtualCamera)("zoomSpeed", zoomSpeed)("pinchSpeed", pinchSpeed);
    fields("minSize", minSize)("maxSize", maxSize)("smoothSpeed", smoothSpeed);
    fields.Action("MobileZoomIn", [this] { MobileZoomIn(); }).Action("MobileZoomOut", [this] { MobileZoomOut(); });
}

void CameraZoomController::OnCreated() {
    if (!virtualCamera) return Log::Error("[CameraZoomController] 未指定 VirtualCamera！");
    targetSize = virtualCamera->lensSize;
}

void CameraZoomController::OnUpdate() {
    if (!virtualCamera) return;
    // Over a list or a dialogue the wheel belongs to that.
    if (Input::Wheel() != 0 && !IsPointerOverUi()) ZoomIn(Input::Wheel() * zoomSpeed);
    TrackFingers();
    Pinch();
    // The step is a share of the remaining gap: at speed 8, a frame of 0.0125 s closes a tenth of
    // it.
    virtualCamera->lensSize = Lerp(virtualCamera->lensSize, targetSize, Time::Delta() * smoothSpeed);
}

void CameraZoomController::ZoomIn(float amount) {
    targetSize = Clamp(targetSize - amount, minSize, maxSize);
}

void CameraZoomController::TrackFingers() {
    for (const InputEvent& event : Input::Events()) {
        if (event.kind != InputEvent::Kind::PointerDown) continue;
        // A finger is judged once, where it lands. An id may come back for a new touch, so its old
        // verdict is dropped first.
        freeFingers.erase(event.pointer);
        if (!TopHit(event.position)) freeFingers.insert(event.pointer);
    }
}

void CameraZoomController::Pinch() {
    std::vector<Vec2> points;
    for (const Touch& touch : Input::Touches()) {
        if (freeFingers.contains(touch.finger)) points.push_back(touch.position);
    }
    const float distance = points.size() < 2 ? 0 : Distance(points[0], points[1]);
    // The first frame of a pinch only records the distance, since the last one is 0. After that,
    // going from 200 to 250 at speed 0.01 zooms in by 0.5.
    if (distance > 0 && lastPinchDistance > 0) ZoomIn((distance - lastPinchDistance) * pinchSpeed);
    lastPinchDistance = distance;
}

}  // namespace afterhours
