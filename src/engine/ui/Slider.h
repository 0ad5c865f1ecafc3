#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace afterhours {

// A horizontal slider. Made non-interactable and without a handle, it serves as a progress bar.
class Slider final : public Selectable, public DragHandler {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    float Value() const { return value; }
    float Fraction() const { return InverseLerp(minValue, maxValue, value); }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    void SetRange(float min, float max);

    Event<float> onChanged;

private:
    void Follow(const PointerEvent& event);

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    // Both are anchored across the width of their parent.
    Ref<Transform> fill;
    Ref<Transform> handle;
};

}  // namespace afterhours
