/*
 * Measures and clips convex polygons, either by position or by picture coordinates, as the member
 * pointer chooses. Clipping cuts along one side of the rectangle after another, and each cut
 * interpolates both position and picture coordinates, so the two stay matched whichever one is
 * clipped.
 */
#include "engine/render/Polygon.h"

#include <algorithm>

namespace afterhours {
namespace {

// Keeps the part where `depth` is not negative.
void Cut(std::vector<Vertex>& polygon, auto depth) {
    // Also returns for an empty polygon.
    if (std::ranges::all_of(polygon, [&](const Vertex& corner) { return depth(corner) >= 0; })) return;
    const std::size_t count = polygon.size();
    for (std::size_t index = 0; index < count; ++index) {
        // Copies, not references, since push_back may move the vector's storage.
        const Vertex from = polygon[index];
        const Vertex to = polygon[(index + 1) % count];
        if (depth(from) >= 0) polygon.push_back(from);
        // Strictly negative, so a corner lying exactly on the edge is kept once and not added
        // again as a crossing.
        if (depth(from) * depth(to) < 0) {
            // Depths of 3 and -1 give 3 / 4, so the crossing is three quarters of the way along.
            const float t = depth(from) / (depth(from) - depth(to));
            polygon.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)});
        }
    }
    // The new corners were appended behind the old ones, which go now. Nothing remains of a
    // polygon wholly outside.
    polygon.erase(polygon.begin(), polygon.begin() + count);
}

}  // namespace

Rect BoundsOf(std::span<const Vertex> polygon, Vec2 Vertex::*coordinates) {
    // Needs at least one corner, and a clipped polygon may have none.
    Vec2 low = polygon.front().*coordinates;
    Vec2 high = low;
    for (const Vertex& corner : polygon) {
        const Vec2 point = corner.*coordinates;
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low, high - low};
}

void ClipPolygon(std::vector<Vertex>& polygon, Vec2 Vertex::*coordinates, const Rect& rect) {
    for (float Vec2::*axis : {&Vec2::x, &Vec2::y}) {
        const float low = rect.min.*axis;
        const float high = rect.Max().*axis;
        Cut(polygon, [&](const Vertex& corner) { return corner.*coordinates.*axis - low; });
        Cut(polygon, [&](const Vertex& corner) { return high - corner.*coordinates.*axis; });
    }
}

float AreaOf(std::span<const Vertex> polygon, Vec2 Vertex::*coordinates) {
    float doubled = 0;
    // Adds up a fan of triangles around corner 0. For a unit square each of the two adds 1 in
    // size, and half of 2 is 1. Fewer than three corners give 0.
    for (std::size_t index = 2; index < polygon.size(); ++index) {
        const Vec2 a = polygon[index - 1].*coordinates - polygon[0].*coordinates;
        const Vec2 b = polygon[index].*coordinates - polygon[0].*coordinates;
        doubled += a.x * b.y - a.y * b.x;
    }
    return std::abs(doubled) / 2;
}

}  // namespace afterhours
