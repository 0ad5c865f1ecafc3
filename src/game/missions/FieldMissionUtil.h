#pragma once

#include <string>

namespace afterhours {

class InteractableStudent;

namespace FieldMissionUtil {

bool CanAssignToFieldMission(const InteractableStudent* student);
inline constexpr auto CanAssign = CanAssignToFieldMission;

}  // namespace FieldMissionUtil

namespace FieldMissionDialogue {

// How tired the student looks; it follows their name.
std::string Describe(const InteractableStudent* student);

}  // namespace FieldMissionDialogue

}  // namespace afterhours
