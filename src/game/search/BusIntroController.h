#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"

namespace afterhours {

class AudioClip;

// Drives the bus to its stop, straight over whatever trees are in the way.
class BusIntroController final : public Component, public TriggerListener {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

    Routine PlayRoutine();

private:
    Ref<Transform> startPoint;
    Ref<Transform> endPoint;
    float moveSpeed = 12;
    float stopDelay = 0.5f;
    LayerMask treeLayer;
    float treeStretchX = 3;
    Ref<AudioClip> busSound;
    Ref<AudioClip> crushSound;
    float crushVolume = 1;

    Vec2 crushDir{1, 0};
};

}  // namespace afterhours
