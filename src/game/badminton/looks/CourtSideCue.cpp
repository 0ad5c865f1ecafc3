/*
 * Switches the cue object on or off whenever a half-court zone reports the shuttle entering or
 * leaving. The reports serve only as a prompt, as each one leads to a fresh look at the zones.
 */
#include "game/badminton/looks/CourtSideCue.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/scene/Scene.h"
#include "game/badminton/court/CourtSideDetector.h"

namespace afterhours {

void CourtSideCue::Describe(Fields& fields) {
    fields("cue", cue)("playerSide", playerSide);
}

void CourtSideCue::OnCreated() {
    CourtSideDetector::OnBallEnterSide().Subscribe(this, [this](bool) { Refresh(); });
    CourtSideDetector::OnBallExitSide().Subscribe(this, [this] { Refresh(); });
    // Sets the cue before the first report arrives.
    Refresh();
}

void CourtSideCue::Refresh() const {
    const auto holdsTheShuttle = [this](const CourtSideDetector* zone) {
        return zone->IsPlayerSide() == playerSide && zone->BallInside();
    };
    SetActive(cue, std::ranges::any_of(FindAll<CourtSideDetector>(), holdsTheShuttle));
}

}  // namespace afterhours
