/*
 * Settles the outcome of a search before anyone walks: who is caught in the hall, which spots are
 * visited in which order, and who is taken there. Build drops the protected spots, gathers the
 * frightened from all that remain and only then draws the stops. It reads the spots without
 * changing them, so the plan holds for the occupants at that moment.
 */
#include "game/threats/hiding/SearchPlan.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/night/GameEventBus.h"
#include "game/night/students/DraggableStudent.h"
#include "game/night/students/InteractableStudent.h"
#include "game/threats/hiding/HidingSpot.h"

namespace afterhours {
namespace {

using Portraits = std::vector<Ref<DraggableStudent>>;

auto With(StudentCapability capability) {
    return [capability](const DraggableStudent* portrait) { return HasCapability(*portrait, capability); };
}

bool IsSafe(const HidingSpot* spot) {
    return spot->isImmuneToSearch ||
           std::ranges::any_of(spot->HiddenStudents(), With(StudentCapability::ProtectsHidingSpot));
}

Portraits CatchableIn(const HidingSpot& spot) {
    if (spot.isImmuneToSearch) return {};
    std::vector<DraggableStudent*> found = spot.GetStudentsForSearchOrdered();
    std::erase_if(found, With(StudentCapability::ImmuneToInstructor));
    return {found.begin(), found.end()};
}

// Outside the hall, a student who stops the search is taken in place of all the others.
Portraits VictimsIn(const HidingSpot& spot) {
    Portraits victims = CatchableIn(spot);
    const auto stopper = std::ranges::find_if(victims, With(StudentCapability::StopsInstructorSearch));
    return stopper == victims.end() ? victims : Portraits{*stopper};
}

// Draws without repeats, so a count above the number of candidates gives them all, and 0 or less
// gives none. The spot of a student who stops the search is the last: met on the second of three
// draws, it leaves two stops.
std::vector<SearchPlan::Stop> DrawStops(std::vector<HidingSpot*> candidates, int count) {
    std::vector<SearchPlan::Stop> stops;
    while (std::ssize(stops) < count && !candidates.empty()) {
        HidingSpot* spot = Random::Pick(candidates);
        std::erase(candidates, spot);
        stops.push_back({spot, VictimsIn(*spot)});
        if (std::ranges::any_of(stops.back().victims, With(StudentCapability::StopsInstructorSearch))) break;
    }
    return stops;
}

}  // namespace

bool HasCapability(const DraggableStudent& portrait, StudentCapability capability) {
    return portrait.studentRef && portrait.studentRef->HasCapability(capability);
}

SearchPlan SearchPlan::Build(HidingSpot* hall, std::vector<HidingSpot*> spots, int defaultCount) {
    SearchPlan plan;
    if (hall) {
        plan.hall = {hall, CatchableIn(*hall)};
        plan.frightened = plan.hall->victims;
    }

    std::erase_if(spots, IsSafe);
    // Taken before the draw, so students in spots that are never visited are frightened too.
    for (const HidingSpot* spot : spots) std::ranges::copy(VictimsIn(*spot), std::back_inserter(plan.frightened));
    // Where a stopper hides outside the hall, VictimsIn returned only that student, so such a spot
    // adds nobody.
    std::erase_if(plan.frightened, With(StudentCapability::StopsInstructorSearch));

    // The number is read back from the published event, and defaultCount is only what it starts
    // with.
    const int count = GameEventBus::Publish(InstructorSearchCountEvent(defaultCount)).SpotCount;
    plan.walked = DrawStops(std::move(spots), count);
    return plan;
}

}  // namespace afterhours
