/*
 * Turns a pointer's place along the track into a value, and the value into anchors of fill and
 * handle. Presses and drags go through Follow to SetValue, and from there to
 * SetValueWithoutNotify, which rounds, clamps and updates the picture.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

namespace afterhours {

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("value", value)("minValue", minValue)("maxValue", maxValue)("wholeNumbers", wholeNumbers);
    fields("fill", fill)("handle", handle);
}

void Slider::OnCreated() {
    Selectable::OnCreated();
    SetValueWithoutNotify(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    Follow(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    Follow(event);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    if (value != before) onChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = Clamp(wholeNumbers ? static_cast<float>(RoundToInt(newValue)) : newValue, minValue, maxValue);
    if (fill) fill->anchorMax.x = Fraction();
    if (handle) handle->anchorMin.x = handle->anchorMax.x = Fraction();
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    // The anchors move even if the value stays: 30 goes from 0.3 to 0.6 when 0 to 100 becomes 0 to
    // 50.
    SetValue(value);
}

void Slider::Follow(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const Transform& track = handle ? *handle->Parent() : fill ? *fill->Parent() : GetTransform();
    const Rect rect = track.LocalRect();
    // On a track from -100 to 100, a pointer at 40 is 0.7 of the way, which is 7 in a range of 0
    // to 10.
    SetValue(Lerp(minValue, maxValue, InverseLerp(rect.min.x, rect.Max().x, ScreenToLocal(track, event.position).x)));
}

}  // namespace afterhours
