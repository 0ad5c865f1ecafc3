#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace afterhours {

class GroundDetector;
class Picture;
class PlayerController;
class SpriteRenderer;

// Acts out what its player does: runs, jumps, strikes sparks, and cheers or slumps when the shuttle is down.
class PlayerFigure final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnLateUpdate() override;

private:
    Picture* Pose() const;
    void Spark(Vec2 position);

    Ref<PlayerController> player;
    Ref<SpriteRenderer> sprite;
    Ref<GroundDetector> ownFloor;
    Ref<GroundDetector> otherFloor;
    Ref<Picture> stand;
    Ref<Picture> run;
    Ref<Picture> jump;
    Ref<Picture> cheer;
    Ref<Picture> slump;
    Template spark;
    float strideLength = 0.55f;

    float lastX = 0;
    float distanceRun = 0;  // Since it last stood still.
};

}  // namespace afterhours
