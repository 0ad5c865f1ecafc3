/*
 * Fits an object to its room each frame, starting again from 1 so that it can grow back.
 */
#include "game/threats/ShrinkToFit.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/ui/Layout.h"

namespace afterhours {

void ShrinkToFit::OnLateUpdate() {
    float factor = 1;
    for (const Axis axis : {Axis::X, Axis::Y}) {
        const std::optional<Extent> needed = Measure(Owner(), axis);
        const float room = Along(GetTransform().Size(), axis);
        // The tighter axis decides for both: room 300 for 400 gives 0.75.
        if (needed && needed->preferred > room) factor = std::min(factor, room / needed->preferred);
    }
    GetTransform().scale = {factor, factor};
}

}  // namespace afterhours
