/*
 * Turns a set of capability flags into text for the player, in the order of the label table rather
 * than of any input.
 */
#include "game/night/effects/StudentCapability.h"

#include <utility>
#include <vector>

#include "engine/core/Strings.h"

namespace afterhours {

std::string StudentCapabilityNames::Describe(StudentCapability set) {
    using enum StudentCapability;
    static constexpr std::pair<StudentCapability, std::string_view> Labels[] = {
        {ImmuneToInstructor, "对教官免疫"},
        {IgnoredBySweeper, "被灰锚忽略"},
        {CannotBeAssigned, "无法被分配到藏匿点"},
        {ProtectsHidingSpot, "保护藏匿点"},
        {HeroicSacrifice, "英勇牺牲"},
        {AutoOccupiesSpot, "自动占据藏匿点"},
        {StopsInstructorSearch, "教官搜到即止(只带走自己)"},
        {CannotBeAssignedToFieldMission, "不能被分配打野"},
    };
    std::vector<std::string_view> lines;
    for (const auto& [flag, label] : Labels) {
        // A set of 5 holds the flags 1 and 4, so it yields the first and third labels; None
        // matches no row.
        if (HasAny(set, flag)) lines.push_back(label);
    }
    return Join(lines, "\n");
}

}  // namespace afterhours
