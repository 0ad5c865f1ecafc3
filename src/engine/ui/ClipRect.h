#pragma once

#include "engine/scene/Component.h"

namespace afterhours {

// What lies under this object is drawn and hit only within the upright bounds of its rectangle.
class ClipRect final : public Component {
public:
    void OnCreated() override;
    void OnDestroyed() override;
};

}  // namespace afterhours
