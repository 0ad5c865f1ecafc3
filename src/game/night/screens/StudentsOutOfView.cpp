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

// Runs every frame for either arrow, so each student's steps are found once and not at every comparison of the sort.
std::vector<InteractableStudent*> StudentsOutOfView::StudentsThisWay() const {
    std::vector<std::pair<int, InteractableStudent*>> away;
    for (InteractableStudent* student : NightGameManager::Instance->ActiveStudents()) {
        if (const int steps = StepsTo(*student); steps > 0) away.emplace_back(steps, student);
    }
    std::ranges::stable_sort(away, {}, &std::pair<int, InteractableStudent*>::first);
    std::vector<InteractableStudent*> students;
    students.reserve(away.size());
    for (const auto& [steps, student] : away) students.push_back(student);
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
