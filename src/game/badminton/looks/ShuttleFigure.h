#pragma once

#include <deque>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

namespace afterhours {

class BallController;
class Picture;

// Makes the shuttle easy to follow: its picture flies cork first and leaves a trail of dwindling dots.
class ShuttleFigure final : public Drawable {
public:
    void Describe(Fields& fields) override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;
    DrawOrder Order() const override { return {Space::World, 0, trailOrder}; }
    void Draw(DrawList& list) const override;

private:
    Ref<BallController> ball;
    Ref<Picture> dot;
    Color trailColor;
    float trailWidth = 0.2f;
    int trailSteps = 18;
    int trailOrder = 0;

    std::deque<Vec2> trail;  // The oldest first.
};

}  // namespace afterhours
