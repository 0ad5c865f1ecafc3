#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace afterhours {

// Switches every student's object off for as long as it lives; one that was off already stays off.
class HiddenStudents {
public:
    HiddenStudents();
    HiddenStudents(const HiddenStudents&) = delete;
    HiddenStudents& operator=(const HiddenStudents&) = delete;
    ~HiddenStudents();

private:
    std::vector<Ref<SceneObject>> hidden;
};

}  // namespace afterhours
