#pragma once

#include <optional>
#include <vector>

#include "engine/render/DrawList.h"

namespace afterhours {

// The smallest rectangle around both.
Rect Union(const Rect& one, const Rect& other);

// The few parts of the screen outside which two frames look the same. None if drawing them would save little.
std::optional<std::vector<Rect>> DamageBetween(const DrawList::Contents& before, const DrawList::Contents& after);

}  // namespace afterhours
