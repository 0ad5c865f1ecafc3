/*
 * Maps the world to the screen for a camera, and keeps enabled cameras in one list with the newest
 * first. OnEnabled moves a camera to the front, and Main takes the first that is alive and active,
 * so disabling it hands over to the one enabled before.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Service.h"
#include "engine/scene/Transform.h"

namespace afterhours {
namespace {

constexpr float SmallestSize = 0.001f;

struct Cameras {
    std::vector<Ref<Camera>> newestFirst;
};

Affine ViewFrom(Vec2 position, float degrees, float orthographicSize) {
    // The floor keeps a size of zero or less from dividing by zero or mirroring the view.
    const float zoom = ScreenSize.y / 2 / std::max(orthographicSize, SmallestSize);
    return Affine::From(ScreenSize / 2, -degrees, {zoom, zoom}) * Affine{.origin = -position};
}

}  // namespace

Camera* Camera::Main() {
    for (Camera* camera : Service<Cameras>().newestFirst) {
        if (camera && camera->IsActiveAndEnabled()) return camera;
    }
    return nullptr;
}

Affine Camera::MainView() {
    const Camera* camera = Main();
    return camera ? camera->View() : ViewFrom({}, 0, DefaultSize);
}

void Camera::Describe(Fields& fields) {
    fields("orthographicSize", orthographicSize)("backgroundColor", backgroundColor)("postPasses", postPasses);
}

void Camera::OnEnabled() {
    auto& cameras = Service<Cameras>().newestFirst;
    // Enabling a camera again must not list it twice.
    std::erase_if(cameras, [this](Camera* camera) { return !camera || camera == this; });
    cameras.emplace(cameras.begin(), this);
}

Affine Camera::View() const {
    return ViewFrom(GetTransform().Position(), GetTransform().WorldRotation(), orthographicSize);
}

}  // namespace afterhours
