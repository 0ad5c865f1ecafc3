#include "game/night/screens/StudentsOutOfView.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "game/night/NightGameManager.h"
#include "game/night/room/InteractableItemVisual.h"
#include "game/night/screens/RoomPanelController.h"
#include "game/night/students/InteractableStudent.h"
#include "game/night/students/RoomCharacterDisplay.h"

namespace afterhours {

void StudentsOutOfView::Describe(Fields& fields) {
    fields("roomPanel", roomPanel)("direction", direction);
}

void StudentsOutOfView::OnUpdate() {
    const std::vector<InteractableStudent*> students = StudentsThisWay();
    if (std::ranges::equal(shown, students, {}, &Ref<InteractableStudent>::Get)) return;
    shown.assign(students.begin(), students.end());
    Owner().DestroyChildren();
    for (InteractableStudent* student : students) {
        SceneObject* marker = Instantiate(student->markerPrefab, this);
        if (auto* head = marker ? marker->Get<RoomCharacterDisplay>() : nullptr) {
            head->Setup(student, [this](RoomCharacterDisplay& tapped) { GoToStudent(tapped.Student()); });
        }
    }
}

// A tap on a head goes straight to that student's view, however many presses of the arrow away it is.
void StudentsOutOfView::GoToStudent(const InteractableStudent* student) const {
    if (!student || !student->Visual()) return;
    const int room = roomPanel->IndexOfRoomHolding(student->Visual()->Owner());
    if (room >= 0) roomPanel->GoToRoom(room);
}

std::vector<InteractableStudent*> StudentsOutOfView::StudentsThisWay() const {
    const auto steps = [this](const InteractableStudent* student) { return StepsTo(*student); };
    std::vector<InteractableStudent*> students = NightGameManager::Instance->ActiveStudents();
    std::erase_if(students, [&](const InteractableStudent* student) { return steps(student) == 0; });
    std::ranges::stable_sort(students, {}, steps);
    return students;
}

int StudentsOutOfView::StepsTo(const InteractableStudent& student) const {
    // A figure may have wandered away from its student's own spot.
    const int room = student.Visual() ? roomPanel->IndexOfRoomHolding(student.Visual()->Owner()) : -1;
    if (room < 0) return 0;
    const int count = roomPanel->RoomCount();
    const int ahead = (room - roomPanel->CurrentRoomIndex() + count) % count;
    const Direction shorter = ahead <= count / 2 ? Direction::Next : Direction::Previous;
    return shorter == direction ? std::min(ahead, count - ahead) : 0;
}

}  // namespace afterhours
