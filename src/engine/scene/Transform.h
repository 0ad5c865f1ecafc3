#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace afterhours {

// Where an object is: a rectangle anchored in its parent's, turned and scaled about its pivot. Every object has one.
// y runs up. World objects leave the size at zero, which makes the anchored position a plain local position. Under a
// screen canvas "world" positions are screen positions (see ScreenSize).
class Transform final : public Component {
public:
    void Describe(Fields& fields) override;

    Transform* Parent() const;

    Vec2 Size() const { return SizeIn(ParentRect()); }
    void SetSize(Vec2 size);
    // The rectangle in its own space, whose origin is the pivot.
    Rect LocalRect() const { return RectIn(ParentRect()); }
    // The rectangle's corners, measured from the anchors'.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 offsetMin, Vec2 offsetMax);
    void SetAnchor(Vec2 anchor) { anchorMin = anchorMax = anchor; }
    void StretchToParent();

    // The pivot in the parent's space.
    Vec2 LocalPosition() const { return PositionIn(ParentRect()); }
    void SetLocalPosition(Vec2 position) { anchoredPosition += position - LocalPosition(); }

    Vec2 Position() const { return LocalToWorld().origin; }
    void SetPosition(Vec2 position);
    float WorldRotation() const;
    void SetWorldRotation(float degrees) { rotation += degrees - WorldRotation(); }
    Vec2 WorldScale() const;

    Affine LocalToWorld() const;
    Vec2 ToWorld(Vec2 localPoint) const { return LocalToWorld().Map(localPoint); }
    Vec2 ToLocal(Vec2 worldPoint) const { return LocalToWorld().Inverse().Map(worldPoint); }
    Rect WorldBounds() const { return LocalToWorld().Bounds(LocalRect()); }
    bool Contains(Vec2 worldPoint) const;

    // For walks from the root down, which already know the parent's rectangle.
    Vec2 SizeIn(const Rect& parent) const { return parent.size * (anchorMax - anchorMin) + sizeDelta; }
    Rect RectIn(const Rect& parent) const { return {-SizeIn(parent) * pivot, SizeIn(parent)}; }
    Vec2 PositionIn(const Rect& parent) const {
        return parent.PointAt(anchorMin + (anchorMax - anchorMin) * pivot) + anchoredPosition;
    }
    Affine LocalToParent(const Rect& parent) const { return Affine::From(PositionIn(parent), rotation, scale); }

    Vec2 anchoredPosition;
    Vec2 sizeDelta;  // Added to the size that the anchors span.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    float rotation = 0;  // Degrees, counter-clockwise.
    Vec2 scale{1, 1};

private:
    struct Placement {
        Rect rect;
        Affine toWorld;
    };

    Rect ParentRect() const;
    Placement Place() const;
};

}  // namespace afterhours
