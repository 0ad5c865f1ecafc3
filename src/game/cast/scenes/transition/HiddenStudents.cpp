/*
 * Hides students for the lifetime of one object: the constructor switches them off and remembers
 * them, and the destructor switches them back on.
 */
#include "game/cast/scenes/transition/HiddenStudents.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/night/students/InteractableStudent.h"

namespace afterhours {

HiddenStudents::HiddenStudents() {
    for (InteractableStudent* student : FindAll<InteractableStudent>()) {
        hidden.emplace_back(&student->Owner());
        SetActive(student, false);
    }
    Log::Info("<color=cyan>[叠叠乐转场]</color> 临时隐藏了 {0} 名学生。", hidden.size());
}

HiddenStudents::~HiddenStudents() {
    // Students destroyed in the meantime are dropped first, so the loop touches living objects and
    // the logged count is right.
    std::erase_if(hidden, [](const SceneObject* student) { return !student || student->IsDying(); });
    for (SceneObject* student : hidden) student->SetActive(true);
    Log::Info("<color=cyan>[叠叠乐转场]</color> 已恢复 {0} 名学生的原始激活状态。", hidden.size());
}

}  // namespace afterhours
