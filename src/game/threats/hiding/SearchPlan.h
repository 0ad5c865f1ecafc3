#pragma once

#include <optional>
#include <vector>

#include "engine/core/Object.h"

namespace afterhours {

class DraggableStudent;
class HidingSpot;
enum class StudentCapability;

// Where the instructor will look and whom he will find there. It is settled before anything moves.
struct SearchPlan {
    struct Stop {
        Ref<HidingSpot> spot;
        std::vector<Ref<DraggableStudent>> victims;
    };

    // The hall, and some of `spots` at random: `defaultCount` of them, unless a student's effect changes that.
    static SearchPlan Build(HidingSpot* hall, std::vector<HidingSpot*> spots, int defaultCount);

    std::optional<Stop> hall;
    std::vector<Stop> walked;
    // Everyone who has reason to tremble, also in the spots that were not drawn.
    std::vector<Ref<DraggableStudent>> frightened;
};

bool HasCapability(const DraggableStudent& portrait, StudentCapability capability);

}  // namespace afterhours
