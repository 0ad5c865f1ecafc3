#pragma once

#include <set>

#include "engine/scene/Component.h"

namespace afterhours {

class FollowCamera;

// Lets the player zoom by the wheel, by pinching or by two buttons. While disabled it leaves the camera alone.
class CameraZoomController final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override { freeFingers.clear(); }
    void OnUpdate() override;

    FollowCamera* VirtualCamera() const { return virtualCamera; }
    void MobileZoomIn() { ZoomIn(zoomSpeed / 2); }
    void MobileZoomOut() { ZoomIn(-zoomSpeed / 2); }

private:
    void ZoomIn(float amount);
    void TrackFingers();
    void Pinch();

    Ref<FollowCamera> virtualCamera;
    float zoomSpeed = 1;
    float pinchSpeed = 0.01f;
    float minSize = 2;
    float maxSize = 10;
    float smoothSpeed = 8;

    float targetSize = 0;
    float lastPinchDistance = 0;
    // Those that landed on the map itself: a thumb on the stick and one on a button are no pinch.
    std::set<int> freeFingers;
};

}  // namespace afterhours
