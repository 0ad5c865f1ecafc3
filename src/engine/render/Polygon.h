#pragma once

#include <span>
#include <vector>

#include "engine/render/DrawList.h"

namespace afterhours {

// Of the corners' positions or of their picture coordinates.
Rect BoundsOf(std::span<const Vertex> polygon, Vec2 Vertex::*coordinates);
// Cuts away the part of a convex polygon whose positions, or picture coordinates, lie outside the rectangle.
void ClipPolygon(std::vector<Vertex>& polygon, Vec2 Vertex::*coordinates, const Rect& rect);
float AreaOf(std::span<const Vertex> polygon, Vec2 Vertex::*coordinates);

}  // namespace afterhours
