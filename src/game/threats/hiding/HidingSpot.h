#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace afterhours {

class AudioClip;
class DraggableStudent;
class Label;

// A place on the hiding panel that takes the students' portraits, as far as its slots reach.
class HidingSpot final : public Component, public DropHandler {
public:
    static constexpr int UnlimitedCapacity = 999;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnDrop(const PointerEvent& event) override;

    // Each of the three is the spot's own unless another is authored.
    SceneObject& StudentContainer() const;
    Transform& SearchWalkTarget() const;
    Transform& SearchFacingTarget() const;
    void SetStudentContainer(SceneObject* container) { studentContainer = container; }

    bool IsHallSpot() const { return isHallSpot; }
    bool IsHallCapacity() const { return capacity >= UnlimitedCapacity; }
    bool IsShown() const { return Owner().IsActiveSelf(); }

    static int GetCost(const DraggableStudent& portrait);
    int OccupiedSlots() const;
    int RemainingSlots() const;
    bool CanAccept(const DraggableStudent& portrait) const { return GetCost(portrait) <= RemainingSlots(); }

    // In the order in which they came.
    std::vector<DraggableStudent*> HiddenStudents() const;
    int HiddenStudentCount() const { return static_cast<int>(HiddenStudents().size()); }
    // In the order in which they stand on screen.
    std::vector<DraggableStudent*> GetStudentsForSearchOrdered() const;

    // Takes the portrait from its spot into this one's container, whether there is room or not.
    void Place(DraggableStudent& portrait);
    // Only counts it as an occupant, once.
    void AddStudent(DraggableStudent* portrait);
    void RemoveStudent(DraggableStudent* portrait);
    // The portrait forgets the spot too.
    void DetachStudentForSearch(DraggableStudent* portrait);
    void DetachAll();
    // Destroys the occupants and tells how many there were.
    int SearchAndClear();
    void UpdateUI();

    std::string spotName;
    int capacity = 1;
    bool isImmuneToSearch = false;

private:
    bool isHallSpot = false;
    Ref<Transform> searchWalkTarget;
    Ref<Transform> searchFacingTarget;
    Ref<Label> label;
    Ref<SceneObject> studentContainer;
    Ref<AudioClip> dropSound;
    Ref<AudioClip> fullSound;

    std::vector<Ref<DraggableStudent>> hiddenStudents;
};

}  // namespace afterhours
