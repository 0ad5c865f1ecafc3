#pragma once

#include "engine/scene/Component.h"

namespace afterhours {

// Marks an item that a student may take on a field mission.
class FieldMissionCarryableTag final : public Component {};

}  // namespace afterhours
