#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace afterhours {

class AudioClip;
class Button;
class DraggableStudent;
class DrellanCrashDrop;
class HelicopterEntrance;
class HidingSpot;
class InstructorAvatarController;
class InteractableStudent;
class Morrick;
struct HideSystemSaveData;
struct SearchPlan;

// Runs the hiding phase of a raid: the player drags the students' portraits into spots and confirms, and the instructor
// searches. HideSystemManager.cpp has the phase; HideSystemSpots.cpp has the two spots that come and go.
class HideSystemManager final : public Component, public Singleton<HideSystemManager> {
public:
    using CaughtStudents = std::vector<Ref<InteractableStudent>>;
    using OnSearched = std::function<void(const CaughtStudents&)>;

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnUpdate() override;

    // Calls back with the students in the order of their catch. A second start is refused and never called back.
    void StartHideSequence(OnSearched onComplete);
    bool IsSequenceRunning() const { return phase != Phase::Idle; }
    void ConfirmHide();
    void CatchStudent(InteractableStudent* student, bool playSound = true);
    static bool IsSearchExemptRoommate(const InteractableStudent* student, const Morrick* morrick);

    // Whether there is room or not. It leaves the spot that it was in.
    static void MoveDraggableToSpot(DraggableStudent* portrait, HidingSpot* spot);
    void RegisterDynamicSpot(HidingSpot* spot);
    void UnregisterDynamicSpot(HidingSpot* spot);

    // The spot behind the player is there while it has any capacity, which lasts for the night.
    void SetMyBehindCapacity(int capacity);
    void IncreaseMyBehindCapacity(int amount);
    void DecreaseMyBehindCapacity(int amount);
    HidingSpot* ShowMyBehindSpot();
    void HideMyBehindSpot() { SetMyBehindCapacity(0); }

    // The helicopter stays for the running phase, and is never searched.
    HidingSpot* ShowHelicopterSpot();
    void StartHelicopterFlyBackNow();
    void StartHelicopterCrashNow();
    bool IsDrellanInsideHelicopter() const;

    HideSystemSaveData CaptureHideSystemState() const;
    void RestoreHideSystemState(const HideSystemSaveData& state);

private:
    enum class Phase { Idle, Placing, Searching };

    void EnterPhase(Phase next);
    void CollectFixedSpots();
    // The fixed spots and then the dynamic ones, without the hall.
    std::vector<HidingSpot*> ShownSpots() const;
    void BuildPortraits();
    void AddPortrait(InteractableStudent& student);
    HidingSpot* FirstPlaceFor(const DraggableStudent& portrait) const;

    Routine RunInstructorSequence();
    void SearchAtOnce(const SearchPlan& plan);
    void FinishSequence();

    bool HasMyBehindSpot(const char* change) const;
    void SyncMyBehindSpotState();
    void EvacuateMyBehindSpot();
    bool IsHelicopterShown() const;
    bool BoardHelicopter(const char* manoeuvre);
    bool IsHelicopterBusy() const;
    void ResetHelicopter();
    void HideHelicopterSpot();

    Ref<HidingSpot> hallSpot;
    std::vector<Ref<HidingSpot>> hidingSpots;
    Ref<HidingSpot> helicopterSpot;
    Ref<HidingSpot> myBehindSpot;
    Ref<Button> confirmButton;
    Ref<InstructorAvatarController> instructorAvatar;
    Ref<Transform> instructorEntryTarget;
    int searchCount = 2;
    Ref<AudioClip> catchSound;
    Ref<HelicopterEntrance> helicopterAnimator;
    Ref<DrellanCrashDrop> crashDrop;
    Ref<SceneObject> placingPrompt;  // Shown only while the portraits can be dragged.

    Phase phase = Phase::Idle;
    std::vector<Ref<DraggableStudent>> activeDraggables;
    CaughtStudents caughtStudents;
    std::vector<Ref<HidingSpot>> dynamicSpots;
    OnSearched onSearched;
    int lastMyBehindCapacity = 0;
};

}  // namespace afterhours
