/*
 * Decides who may go on a field mission and words a student's tiredness; a null student cannot be
 * assigned and gets an empty text.
 */
#include "game/missions/FieldMissionUtil.h"

#include "engine/core/Format.h"
#include "game/night/students/InteractableStudent.h"

namespace afterhours {

bool FieldMissionUtil::CanAssignToFieldMission(const InteractableStudent* student) {
    return student && !student->HasCapability(StudentCapability::CannotBeAssignedToFieldMission);
}

std::string FieldMissionDialogue::Describe(const InteractableStudent* student) {
    if (!student) return "";
    const int stacks = student->FatigueStacks();
    // Counts of zero or below read as rested, 1 and 2 have their own lines, and from 3 on the
    // number itself is shown.
    if (stacks <= 0) return "状态正常，随时可以出发。";
    if (stacks == 1) return "有些疲惫，打野时可能发挥不好。";
    if (stacks == 2) return "看起来很疲惫，打野能力下降了不少。";
    return Format("已经积累了 {0} 层疲惫，恐怕很难正常打野。", stacks);
}

}  // namespace afterhours
