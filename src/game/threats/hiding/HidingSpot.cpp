/*
 * Keeps the portraits hidden in one spot, counts the slots they take and shows the count on the
 * label. A drop is checked for permission and room before it reaches Place, which takes the
 * portrait from its old spot, moves it into this container and lists it; direct callers of Place
 * skip those checks. The list here and the portrait's currentSpot point at each other, so the
 * Detach methods undo both sides.
 */
#include "game/threats/hiding/HidingSpot.h"

#include <algorithm>
#include <limits>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Ranges.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "game/night/students/DraggableStudent.h"
#include "game/night/students/InteractableStudent.h"
#include "game/settings/AudioManager.h"

namespace afterhours {
namespace {

std::string NameOf(const DraggableStudent& portrait) {
    return portrait.studentRef ? portrait.studentRef->ObjectName() : "学生";
}

}  // namespace

void HidingSpot::Describe(Fields& fields) {
    fields("spotName", spotName)("capacity", capacity)("isImmuneToSearch", isImmuneToSearch)("isHallSpot", isHallSpot);
    fields("searchWalkTarget", searchWalkTarget)("searchFacingTarget", searchFacingTarget);
    fields("label", label)("studentContainer", studentContainer)("dropSound", dropSound)("fullSound", fullSound);
}

void HidingSpot::OnFirstFrame() {
    if (!label) label = Owner().GetInChildren<Label>();
    UpdateUI();
}

void HidingSpot::OnDrop(const PointerEvent& event) {
    DraggableStudent* portrait = event.dragged ? event.dragged->Get<DraggableStudent>() : nullptr;
    if (!portrait) return;

    if (!portrait->CanBeDragged()) {
        Log::Info("[HidingSpot] {0} 拒绝接收 {1}，因为其处于不可拖拽状态！", spotName, NameOf(*portrait));
    } else if (!CanAccept(*portrait)) {
        Log::Info("[HidingSpot] {0} 空间不足！{1} 需要 {2} 位，剩余 {3} 位", spotName, NameOf(*portrait),
                  GetCost(*portrait), RemainingSlots());
        AudioManager::PlaySFX(fullSound);
    } else {
        AudioManager::PlaySFX(dropSound);
        Place(*portrait);
        // Place resets the position but not the scale, so the scale from the start of the drag is
        // put back here.
        portrait->GetTransform().scale = portrait->DragStartLocalScale();
    }
}

SceneObject& HidingSpot::StudentContainer() const {
    return studentContainer ? *studentContainer : Owner();
}

Transform& HidingSpot::SearchWalkTarget() const {
    return searchWalkTarget ? *searchWalkTarget : GetTransform();
}

Transform& HidingSpot::SearchFacingTarget() const {
    return searchFacingTarget ? *searchFacingTarget : GetTransform();
}

// A portrait takes at least one slot, even without a student or with a cost of 0 or less.
int HidingSpot::GetCost(const DraggableStudent& portrait) {
    return portrait.studentRef ? std::max(1, portrait.studentRef->GetHidingCost()) : 1;
}

int HidingSpot::OccupiedSlots() const {
    int slots = 0;
    for (const DraggableStudent* portrait : HiddenStudents()) slots += GetCost(*portrait);
    return slots;
}

// Place can overfill a spot, so the difference is clamped: capacity 3 with costs of 2 and 2 leaves
// 0, not -1.
int HidingSpot::RemainingSlots() const {
    return IsHallCapacity() ? std::numeric_limits<int>::max() : std::max(0, capacity - OccupiedSlots());
}

std::vector<DraggableStudent*> HidingSpot::HiddenStudents() const {
    std::vector<DraggableStudent*> present(hiddenStudents.begin(), hiddenStudents.end());
    // Portraits destroyed elsewhere leave empty references behind, which are dropped from the copy
    // only.
    std::erase(present, nullptr);
    return present;
}

std::vector<DraggableStudent*> HidingSpot::GetStudentsForSearchOrdered() const {
    std::vector<DraggableStudent*> ordered = HiddenStudents();
    // Being stable, the sort keeps the order of arrival for portraits with the same sibling index.
    std::ranges::stable_sort(ordered, {}, [](const DraggableStudent* each) { return each->Owner().SiblingIndex(); });
    return ordered;
}

void HidingSpot::Place(DraggableStudent& portrait) {
    // Placing a portrait where it already is skips the removal, and AddOnce then keeps its single
    // entry.
    if (portrait.currentSpot && portrait.currentSpot != this) portrait.currentSpot->RemoveStudent(&portrait);
    portrait.Owner().SetParent(StudentContainer());
    portrait.GetTransform().anchoredPosition = {};
    portrait.currentSpot = this;
    AddStudent(&portrait);
}

void HidingSpot::AddStudent(DraggableStudent* portrait) {
    AddOnce(hiddenStudents, portrait);
    UpdateUI();
}

void HidingSpot::RemoveStudent(DraggableStudent* portrait) {
    if (std::erase(hiddenStudents, portrait) > 0) UpdateUI();
}

void HidingSpot::DetachStudentForSearch(DraggableStudent* portrait) {
    // The link is cleared only if it points here, so a portrait that has moved on keeps its new
    // spot.
    if (portrait && portrait->currentSpot == this) portrait->currentSpot = nullptr;
    RemoveStudent(portrait);
}

void HidingSpot::DetachAll() {
    for (DraggableStudent* portrait : HiddenStudents()) DetachStudentForSearch(portrait);
    // Sweeps out the empty references, which HiddenStudents leaves out of the loop above.
    hiddenStudents.clear();
}

int HidingSpot::SearchAndClear() {
    // The occupants are copied first, because DetachAll empties the list that is needed for
    // destroying and counting them.
    const std::vector<DraggableStudent*> found = HiddenStudents();
    DetachAll();
    for (DraggableStudent* portrait : found) Destroy(portrait);
    return static_cast<int>(found.size());
}

void HidingSpot::UpdateUI() {
    if (!label) return;
    // A spot of unlimited capacity shows only the slots taken, such as (4), and others show both
    // numbers, such as (2/3).
    label->text = IsHallCapacity() ? Format("{0}\n({1})", spotName, OccupiedSlots())
                                   : Format("{0}\n({1}/{2})", spotName, OccupiedSlots(), capacity);
}

}  // namespace afterhours
