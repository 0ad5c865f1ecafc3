#pragma once

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"

namespace afterhours {

// Where a label on a screen canvas draws its glyphs, on the screen. Marks set above or below a line reach past the box
// that its text takes, so a text that keeps to its box may still spill its ink.
inline Rect InkOf(const Label& label) {
    DrawList list;
    list.Begin(Color::Black, 1);
    label.Draw(list, label.GetTransform().LocalToWorld(), label.GetTransform().LocalRect(), Color::White);
    const std::vector<Vertex>& vertices = list.GetContents().vertices;
    if (vertices.empty()) return {};
    Vec2 low = vertices[0].position, high = low;
    for (const Vertex& vertex : vertices) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    return {low, high - low};
}

// Whether the label's ink lies within the rectangle, give or take a pixel of its edges' smoothing.
inline bool InkWithin(const Label& label, const Rect& box) {
    const Rect ink = InkOf(label), roomy = Rect::Around(box.Center(), box.size + Vec2{2, 2});
    return ink.IsEmpty() || (roomy.Contains(ink.min) && roomy.Contains(ink.Max()));
}

}  // namespace afterhours
