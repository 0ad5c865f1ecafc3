#pragma once

#include "engine/scene/Component.h"

namespace afterhours {

// Scales its object down, about the pivot, for as long as the layout beside it needs more room than it has.
class ShrinkToFit final : public Component {
public:
    void OnLateUpdate() override;
};

}  // namespace afterhours
