/*
 * Turns one finger's position into a direction and moves the handle to match. A press claims the
 * stick and counts as the first drag; letting go frees it and centres both values.
 */
#include "game/search/screen/VirtualJoystick.h"

#include "engine/core/Fields.h"
#include "engine/platform/Device.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

namespace afterhours {

void VirtualJoystick::Describe(Fields& fields) {
    fields("background", background)("handle", handle)("handleRange", handleRange)("deadZone", deadZone);
    fields("hideOnNonMobile", hideOnNonMobile);
}

void VirtualJoystick::OnCreated() {
    Instance = this;
    if (hideOnNonMobile && !Device::IsMobile()) Owner().SetActive(false);
}

void VirtualJoystick::OnPointerDown(const PointerEvent& event) {
    if (!finger) finger = event.pointerId;
    OnDrag(event);
}

void VirtualJoystick::OnDrag(const PointerEvent& event) {
    // With no finger down the optional is empty and equals no pointer id.
    if (finger == event.pointerId) Deflect(event.position);
}

void VirtualJoystick::OnPointerUp(const PointerEvent& event) {
    if (finger == event.pointerId) LetGo();
}

void VirtualJoystick::Deflect(Vec2 screenPosition) {
    const float radius = background && handle ? background->Size().x / 2 : 0;
    if (radius <= 0) return;
    // With a background 200 wide the radius is 100, so a local offset of (50, 0) gives (0.5, 0)
    // and (300, 0) is cut to (1, 0).
    const Vec2 deflection = ClampLength(ScreenToLocal(*background, screenPosition) / radius, 1);
    // The dead zone silences only the reported direction; the handle still follows the finger.
    direction = deflection.Length() < deadZone ? Vec2{} : deflection;
    handle->anchoredPosition = deflection * (radius * handleRange);
}

void VirtualJoystick::LetGo() {
    finger.reset();
    direction = {};
    if (handle) handle->anchoredPosition = {};
}

}  // namespace afterhours
