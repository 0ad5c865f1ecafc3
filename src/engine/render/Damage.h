#pragma once

#include <optional>
#include <vector>

#include "engine/render/DrawList.h"

namespace afterhours {

// The smallest rectangle around both.
Rect Union(const Rect& one, const Rect& other);

// How many shapes the two frames begin with alike.
std::size_t SharedBottom(const DrawList::Contents& before, const DrawList::Contents& after);
// The few parts of the screen outside which two frames look the same. None if drawing them would save little.
std::optional<std::vector<Rect>> DamageBetween(const DrawList::Contents& before, const DrawList::Contents& after);

}  // namespace afterhours
