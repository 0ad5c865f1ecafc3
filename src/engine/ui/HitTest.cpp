/*
 * Finds what lies under a screen position by walking the canvases back to front and reversing the
 * hits. An object is listed once for each of its graphics that covers the point.
 */
#include "engine/ui/HitTest.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"

namespace afterhours {

std::vector<SceneObject*> HitTest(Vec2 position) {
    std::vector<SceneObject*> hits;
    if (!Rect{{}, ScreenSize}.Contains(position)) return hits;
    for (const Canvas* canvas : Canvas::BackToFront()) {
        const Vec2 point = canvas->View().Inverse().Map(position);
        WalkCanvas(*canvas, Sense::Touch, [&](Graphic& graphic, const Placement& placement) {
            // The clip is in world positions, so it is tested before the point is mapped into the
            // object's own space. An object scaled to nothing has no inverse for that mapping.
            if ((placement.clip && !placement.clip->Contains(point)) || placement.toWorld.Determinant() == 0) return;
            if (graphic.Covers(placement.rect, placement.toWorld.Inverse().Map(point)))
                hits.push_back(&graphic.Owner());
        });
    }
    std::ranges::reverse(hits);
    return hits;
}

SceneObject* TopHit(Vec2 position) {
    const auto hits = HitTest(position);
    return hits.empty() ? nullptr : hits.front();
}

bool IsPointerOverUi() {
    return TopHit(Input::PointerPosition()) != nullptr;
}

}  // namespace afterhours
