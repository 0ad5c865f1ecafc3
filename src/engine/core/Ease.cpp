/*
 * Maps progress, held to 0 to 1, onto an easing curve.
 */
#include "engine/core/Ease.h"

#include "engine/core/Math.h"

namespace afterhours {

float Eased(Ease ease, float t) {
    constexpr float TenPercentOvershoot = 1.70158f;
    t = Clamp01(t);
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return t * t;
        // The Out eases are their In eases turned around: at 0.25 this is 1 - 0.75 * 0.75 =
        // 0.4375.
        case Ease::OutQuad: return 1 - Eased(Ease::InQuad, 1 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - Eased(Ease::InCubic, 1 - t);
        case Ease::InOutSine: return (1 - std::cos(Pi * t)) / 2;
        // Negative early on, about -0.088 at 0.5.
        case Ease::InBack: return t * t * (t + TenPercentOvershoot * (t - 1));
        case Ease::OutBack: return 1 - Eased(Ease::InBack, 1 - t);
    }
    return t;
}

}  // namespace afterhours
