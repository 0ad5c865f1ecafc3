#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace afterhours {

class Picture;
class SpriteRenderer;

// Makes a sprite stride, hop and face the way in which its parent is moving, whatever moves it.
class WalkingFigure final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnLateUpdate() override;

private:
    Ref<SpriteRenderer> sprite;
    Ref<Picture> standing;
    std::vector<Ref<Picture>> strides;
    float stridesPerSecond = 7;
    float hopHeight = 0.12f;

    Vec2 lastPosition;
    float phase = 0;
};

}  // namespace afterhours
