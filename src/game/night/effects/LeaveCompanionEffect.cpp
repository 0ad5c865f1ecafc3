/*
 * Lets the owner take random room-mates along on leaving. StudentEffect::WalkOut marks a leave as
 * voluntary before it sends the student out, and the leave hook here uses that mark up.
 */
#include "game/night/effects/LeaveCompanionEffect.h"

#include <functional>
#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/night/students/InteractableStudent.h"

namespace afterhours {

void LeaveCompanionEffect::Describe(Fields& fields) {
    StudentEffect::Describe(fields);
    fields("companionCount", companionCount)("onlyVoluntary", onlyVoluntary);
}

void LeaveCompanionEffect::OnLeaveRoom() {
    // The exchange stands first so that the mark is cleared even when onlyVoluntary is off; one
    // left over would make a later forced leave count as voluntary.
    if (!std::exchange(isVoluntary, false) && onlyVoluntary) return;
    for (int taken = 0; taken < companionCount; ++taken) {
        // Asked anew each time, for a companion may have companions too.
        std::vector<InteractableStudent*> candidates = OthersInRoom();
        std::erase_if(candidates, std::mem_fn(&InteractableStudent::IsLeaving));
        // Running short is fine: with 2 wanted and 1 candidate, one goes.
        if (candidates.empty()) return;

        InteractableStudent* companion = Random::Pick(candidates);
        Log::Info("[LeaveCompanion] {0} 带走了 {1}", OwnerName(), companion->itemName);
        companion->LeaveRoom();
    }
}

std::string LeaveCompanionEffect::GetEffectDescription() const {
    return Format("主动离开时带走 {0} 人", companionCount);
}

}  // namespace afterhours
