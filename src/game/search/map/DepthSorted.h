#pragma once

#include "engine/scene/Component.h"

namespace afterhours {

// Draws an object's standing sprites in front of whatever stands further up the map. Its place is where the object
// meets the ground, so it belongs on the object that stands, not on a picture that hops or sways above it: a walking
// figure's hop must not carry it behind what it passes. Words and markers on higher layers keep their own order.
class DepthSorted final : public Component {
public:
    // The sorting layer of things that stand.
    static constexpr int StandingLayer = 0;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnLateUpdate() override { Sort(); }

private:
    void Sort();

    bool moves = false;
};

}  // namespace afterhours
