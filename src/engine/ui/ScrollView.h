#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Extent.h"
#include "engine/ui/PointerEvent.h"

namespace afterhours {

// Moves its content, within the content's parent, by drag and wheel. That parent usually has a ClipRect.
class ScrollView final : public Component, public PressHandler, public DragHandler, public WheelHandler {
public:
    void Describe(Fields& fields) override;
    void OnLateUpdate() override;
    void OnDisabled() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    // From 0 at the left or bottom to 1 at the right or top.
    float Position(Axis axis) const;
    // These take the content's latest changes into account, also while the view is not yet shown.
    void SetPosition(Axis axis, float position);
    void ScrollToTop() { SetPosition(Axis::Y, 1); }
    void ScrollToBottom() { SetPosition(Axis::Y, 0); }

    Ref<Transform> content;
    // The thumb of a vertical bar. Its parent is the track, which is hidden while everything fits.
    Ref<Transform> thumb;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;

private:
    // How far the content is scrolled from its top left, and how far it can be.
    struct Travel {
        Vec2 offset;
        Vec2 range;
    };

    Travel MeasureTravel() const;
    void ScrollBy(Vec2 movement);
    void ApplyPosition(Axis axis, float position);
    void Glide();
    void PlaceThumb() const;
    float ThumbShare(const Travel& travel) const;

    std::optional<int> draggedBy;
    bool dragsThumb = false;
    Vec2 draggedThisFrame;
    Vec2 velocity;
    std::optional<std::pair<Axis, float>> wantedPosition;
};

}  // namespace afterhours
