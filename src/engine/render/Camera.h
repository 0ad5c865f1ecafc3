#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace afterhours {

// Looks at the world from its object's position.
class Camera final : public Component {
public:
    // The one that was enabled last, so that a new scene's camera takes over from the old one's. May be none.
    static Camera* Main();
    // The main camera's WorldToScreen, or without one that of a default camera at the origin.
    static Affine MainView();

    void Describe(Fields& fields) override;
    void OnEnabled() override;

    Affine View() const;
    Vec2 WorldToScreen(Vec2 point) const { return View().Map(point); }
    Vec2 ScreenToWorld(Vec2 point) const { return View().Inverse().Map(point); }
    Rect VisibleBounds() const { return View().Inverse().Bounds({{}, ScreenSize}); }

    static constexpr float DefaultSize = 5;

    float orthographicSize = DefaultSize;  // Half of the height that it sees, in world units.
    Color backgroundColor = Color::Black;
    // The world is drawn through each of these in turn, before the screen's canvases. Dead ones are passed over.
    std::vector<Ref<Material>> postPasses;
};

}  // namespace afterhours
