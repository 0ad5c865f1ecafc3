/*
 * Keeps the shadow level with its caster from side to side and scales it by their vertical
 * distance.
 */
#include "game/badminton/looks/FloorShadow.h"

#include "engine/core/Fields.h"
#include "engine/scene/Transform.h"

namespace afterhours {

void FloorShadow::Describe(Fields& fields) {
    fields("caster", caster)("halvingHeight", halvingHeight);
}

void FloorShadow::OnLateUpdate() {
    Transform& shadow = GetTransform();
    const Vec2 offset = caster->Position() - shadow.Position();
    shadow.anchoredPosition.x += offset.x;
    // With halvingHeight at 6, a caster 6 above gives 1 / (1 + 1), half size; 18 above gives a
    // quarter.
    shadow.scale = Vec2{1, 1} / (1 + std::abs(offset.y) / halvingHeight);
}

}  // namespace afterhours
