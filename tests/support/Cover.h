#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"

namespace afterhours {

// What is drawn over an object on the screen canvases, as a player would see it: the object's whole rectangle is that
// of everything it and its children draw, unclipped, so that a part hanging out of its panel counts too.
struct DrawnOver {
    std::optional<Rect> bounds;
    // The paths of the graphics drawn after the object's first one, outside it, that reach into its rectangle and can
    // be seen.
    std::vector<std::string> covers;

    explicit DrawnOver(SceneObject& object) {
        struct Drawn {
            const Graphic* graphic;
            Rect rect;
            bool own;
        };
        std::vector<Drawn> drawn;
        for (const Canvas* canvas : Canvas::BackToFront()) {
            WalkCanvas(*canvas, Sense::Sight, [&](Graphic& graphic, const Placement& placement) {
                if (placement.ColorOf(graphic).a < FaintestAlpha) return;
                const auto* label = dynamic_cast<const Label*>(&graphic);
                if (label && label->text.empty()) return;
                const Rect rect =
                    canvas->View().Bounds(placement.toWorld.Bounds(label ? label->TextRect() : placement.rect));
                drawn.push_back({&graphic, rect, graphic.Owner().IsWithin(object)});
            });
        }
        const auto first = std::ranges::find_if(drawn, &Drawn::own);
        for (auto each = first; each != drawn.end(); ++each) {
            if (each->own) bounds = bounds ? Union(*bounds, each->rect) : each->rect;
        }
        if (!bounds) return;
        for (auto each = first; each != drawn.end(); ++each) {
            if (!each->own && each->rect.Overlaps(*bounds)) covers.push_back(each->graphic->Owner().Path());
        }
    }

private:
    static constexpr float FaintestAlpha = 0.1f;

    static Rect Union(const Rect& a, const Rect& b) {
        const Vec2 low{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)};
        const Vec2 high{std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y)};
        return {low, high - low};
    }
};

}  // namespace afterhours
