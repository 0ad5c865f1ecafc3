/*
 * Scales its object down at each late update when the content prefers more width than there is:
 * 300 wanted in 200 gives two thirds, and content that fits gets 1.
 */
#include "game/missions/ShrinkToFit.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Layout.h"

namespace afterhours {

void ShrinkToFit::OnLateUpdate() {
    const std::optional<Extent> needed = Measure(Owner(), Axis::X);
    const float room = GetTransform().Size().x;
    const float factor = needed && needed->preferred > room ? room / needed->preferred : 1;
    GetTransform().scale = {factor, factor};
}

}  // namespace afterhours
