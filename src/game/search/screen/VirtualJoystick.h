/*
 * Declares an on-screen stick whose direction is read by polling the single instance, while
 * pointer events update it.
 */
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace afterhours {

// A thumb stick. It follows only the finger that pressed it.
class VirtualJoystick final : public Component,
                              public Singleton<VirtualJoystick>,
                              public PressHandler,
                              public DragHandler {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    // A stick disabled in mid-drag may get no release, so it lets go here and does not keep
    // steering.
    void OnDisabled() override { LetGo(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    // No longer than 1.
    Vec2 Direction() const { return direction; }

private:
    void Deflect(Vec2 screenPosition);
    void LetGo();

    Ref<Transform> background;
    Ref<Transform> handle;
    // Scales the handle's travel only, not the direction.
    float handleRange = 1;
    // A share of the radius, compared with the deflection's length.
    float deadZone = 0.1f;
    bool hideOnNonMobile = true;

    Vec2 direction;
    // Empty while nobody holds the stick.
    std::optional<int> finger;
};

}  // namespace afterhours
