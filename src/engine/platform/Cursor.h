#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace afterhours {

class Picture;

// The look of the mouse pointer.
namespace Cursor {

// None brings back the system's own. The hotspot is in pixels from the top left, and by default the picture's.
void Set(const Picture* picture, std::optional<Vec2> hotspot = std::nullopt);
const Picture* Current();

}  // namespace Cursor
}  // namespace afterhours
