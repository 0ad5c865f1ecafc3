#pragma once

#include "engine/platform/Device.h"
#include "engine/scene/Component.h"

namespace afterhours {

// Names the key that does what a touch button does; a phone has no use for it.
class KeyHint final : public Component {
public:
    void OnCreated() override { Owner().SetActive(!Device::IsMobile()); }
};

}  // namespace afterhours
