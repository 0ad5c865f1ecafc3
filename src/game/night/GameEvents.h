#pragma once

// The records that travel on the GameEventBus. Their pointers are good for the length of one publication.
namespace afterhours {

class InteractableStudent;
class ResourcePool;

struct CancelableGameEvent {
    void Cancel() { Canceled = true; }

    bool Canceled = false;
};

// The instructor is about to search the room.
struct InstructorSearchEvent final : CancelableGameEvent {};
// The sweeper is about to break in.
struct SweeperBreakInEvent final : CancelableGameEvent {};
struct HideSequenceStartEvent : CancelableGameEvent {};
struct HideSequenceConfirmEvent : CancelableGameEvent {};

// One loot roll of a student who is back from a field mission.
struct FieldMissionRollEvent : CancelableGameEvent {
    FieldMissionRollEvent(InteractableStudent* student, ResourcePool* pool) : Student(student), Pool(pool) {}

    InteractableStudent* Student;
    ResourcePool* Pool;
};

struct FieldMissionBeforeRollEvent : FieldMissionRollEvent {
    using FieldMissionRollEvent::FieldMissionRollEvent;
};

struct FieldMissionAfterRollEvent : FieldMissionRollEvent {
    using FieldMissionRollEvent::FieldMissionRollEvent;
};

// How many hiding spots the instructor will search.
struct InstructorSearchCountEvent final {
    explicit InstructorSearchCountEvent(int defaultCount) : SpotCount(defaultCount) {}

    int SpotCount;
};

}  // namespace afterhours
