#pragma once

#include "engine/scene/Component.h"

namespace afterhours {

// Draws an object's sprites in front of whatever stands further up the map.
class DepthSorted final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnLateUpdate() override { Sort(); }

private:
    void Sort();

    bool moves = false;
};

}  // namespace afterhours
