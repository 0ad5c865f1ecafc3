#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace afterhours {

// A convex polygon, or with one point a circle.
struct Outline {
    std::vector<Vec2> points;
    float radius = 0;
};

// A shape that is solid or, as a trigger, only notices what overlaps it. It belongs to the nearest Rigidbody at or
// above its object and is fixed in the world without one. It follows its object's scale and is on its object's layer.
class Collider : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

    // `transform` maps from its object's space.
    virtual Outline OutlineUnder(const Affine& transform) const = 0;

    bool HasTag(std::string_view tag) const { return Owner().tag == tag; }

    Vec2 offset;
    bool isTrigger = false;
    // Two colliders rub by the geometric mean of their frictions, and bounce by the greater bounce.
    float friction = 0.4f;
    float bounce = 0;
};

class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    Outline OutlineUnder(const Affine& transform) const override;

    Vec2 size{1, 1};
};

class CircleCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    Outline OutlineUnder(const Affine& transform) const override;

    float radius = 0.5f;
};

// The convex hull of three to eight points.
class PolygonCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    Outline OutlineUnder(const Affine& transform) const override;

    std::vector<Vec2> points;
};

// For a component beside a collider; it is told even while disabled. Both sides hear, once for each change of overlap:
// after the step that brings it, or at once when either collider is switched off or destroyed.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

}  // namespace afterhours
