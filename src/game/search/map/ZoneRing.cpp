#include "game/search/map/ZoneRing.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"

namespace afterhours {
namespace {

// How far out from its middle a picture is drawn along its middle row or column, as a fraction of its half width or
// height: to the outer edge of the outermost texel there that is at least half opaque.
float DrawnFraction(const Picture& picture, bool alongRow) {
    constexpr float Seen = 0.5f;
    const float texels = alongRow ? picture.Size().x : picture.Size().y;
    const auto alphaAt = [&](float at) { return picture.AlphaAt(alongRow ? Vec2{at, 0.5f} : Vec2{0.5f, at}); };
    for (int outer = 0; outer < texels / 2; ++outer) {
        const float middle = (outer + 0.5f) / texels;
        if (alphaAt(middle) >= Seen || alphaAt(1 - middle) >= Seen) return 1 - 2 * outer / texels;
    }
    return 1;
}

}  // namespace

void ZoneRing::Describe(Fields& fields) {
    fields("zone", zone);
}

void ZoneRing::Fit() {
    SpriteRenderer* ring = Get<SpriteRenderer>();
    if (!zone || !ring || !ring->picture) return Log::Warning("[ZoneRing] {0} 缺少区域或圆环图片", ObjectName());
    const Outline circle = zone->OutlineUnder(zone->GetTransform().LocalToWorld());
    GetTransform().SetPosition(circle.points.at(0));
    const float across = 2 * circle.radius * GetTransform().LocalToWorld().Inverse().xAxis.Length();
    ring->size = {across / DrawnFraction(*ring->picture, true), across / DrawnFraction(*ring->picture, false)};
}

}  // namespace afterhours
