#pragma once

#include "engine/scene/Component.h"

namespace afterhours {

class CircleCollider;

// Sizes and centres the ring picture of its object on a circular zone, so that the outer edge of the drawn band, past
// the picture's transparent margin, is the zone's edge. Whoever stands on the ring is then in the zone; the ring has no
// size of its own to drift from the zone's.
class ZoneRing final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override { Fit(); }

private:
    void Fit();

    Ref<CircleCollider> zone;
};

}  // namespace afterhours
