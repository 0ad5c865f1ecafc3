#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace afterhours {

class InteractableStudent;
class RoomPanelController;

// Under one of the room's arrows: the heads of the students to whom that arrow is the shorter way, nearest first. A tap
// on a head goes to that student.
class StudentsOutOfView final : public Component {
public:
    enum class Direction { Previous, Next };

    void Describe(Fields& fields) override;
    void OnUpdate() override;

private:
    // Presses of this arrow; 0 for a student who is in view or nearer the other way.
    int StepsTo(const InteractableStudent& student) const;
    std::vector<InteractableStudent*> StudentsThisWay() const;
    void GoToStudent(const InteractableStudent* student) const;

    Ref<RoomPanelController> roomPanel;
    Direction direction = Direction::Next;

    std::vector<Ref<InteractableStudent>> shown;
};

}  // namespace afterhours
