#pragma once

#include <string>

namespace afterhours {

// A set of flags that bend the rules of raids and missions for one student.
enum class StudentCapability {
    None = 0,
    ImmuneToInstructor = 1,
    IgnoredBySweeper = 2,
    CannotBeAssigned = 4,
    ProtectsHidingSpot = 8,
    HeroicSacrifice = 16,
    AutoOccupiesSpot = 32,
    StopsInstructorSearch = 64,
    CannotBeAssignedToFieldMission = 128,
};

constexpr StudentCapability operator|(StudentCapability a, StudentCapability b) {
    return static_cast<StudentCapability>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasAny(StudentCapability set, StudentCapability flags) {
    return (static_cast<int>(set) & static_cast<int>(flags)) != 0;
}

namespace StudentCapabilityNames {

// One line for each flag that is set.
std::string Describe(StudentCapability set);

}  // namespace StudentCapabilityNames

}  // namespace afterhours
