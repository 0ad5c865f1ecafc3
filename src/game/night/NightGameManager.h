/*
 * Holds the state that the night's source files share. The current turn feeds the clock, whose
 * times are computed on request; the registry and the configured lists feed the look-ups; and the
 * ending lock decides which ending may proceed. Outside code reaches the manager through its
 * instance, which the static time text can do without. Most settings come in through Describe,
 * while the turn, the roommate and the lock belong to the running night.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/night/WeightModTarget.h"
#include "game/night/door/InteractableItemCharacter.h"

namespace afterhours {

// Declarations are enough for the pointers, references and signatures below. A source that uses
// the members of one of these types has to include its header.
class InteractableInstructor;
class InteractableSkarrow;
class InteractableStudent;
class NodeGraphComponent;
class RoomPanelController;
class SweeperBreakInCinematic;
// A scoped enum has int as its underlying type unless another is given, so it can be passed by
// value without its list of values.
enum class GameSessionEndingType;
struct NightGameDialogueTriggerSaveData;

// The spine of the night: its clock and turns, who is in the room, and how it starts and ends. Its work is divided
// among NightGameManager.cpp (the start), NightTurns.cpp, NightRegistry.cpp, NightSaves.cpp and NightEndings.cpp.
class NightGameManager : public Component, public Singleton<NightGameManager>, public INightSaveSource {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFirstFrame() override;

    // The clock. Minutes count from the midnight before the night and do not wrap.
    int CurrentTurn() const { return currentTurn; }
    int TotalMinutes() const;
    int MaxTurns() const;
    // Stays true if the turn ever goes past the maximum. With the defaults it becomes true at turn
    // 25.
    bool IsLastTurn() const { return currentTurn >= MaxTurns(); }
    int GetTurnMinutes(int turn) const;
    // Before the first turn this is the start time, since turn 0 counts like turn 1.
    int CurrentTimeMinutes() const { return GetTurnMinutes(currentTurn); }
    std::string GetTurnTimeText(int turn) const { return FormatTime(GetTurnMinutes(turn)); }
    std::string CurrentTimeText() const { return GetTurnTimeText(currentTurn); }
    static std::string FormatTime(int minutes);
    static std::string GetCurrentTimeTextSafe();

    void NextTurn();
    // Only a line that is added while a turn ends is shown.
    void AddTurnEndMessage(std::string message);

    // Look-ups give none when nothing fits.
    InteractableItem* TryGetItem(const std::string& guid) const;
    InteractableStudent* TryGetStudent(const std::string& guid) const;
    std::vector<InteractableStudent*> GetAllRegisteredStudents() const;
    InteractableStudent* FindRegisteredStudentByName(std::string_view name) const;
    // Only while the student is in the room.
    InteractableStudent* FindStudentByName(std::string_view name) const;
    bool IsStudentInRoom(std::string_view name) const { return FindStudentByName(name) != nullptr; }
    // Finds the first object whose dynamic type is T or derives from it, whether or not the
    // student is in the room. T has to be a complete type where this is called, as dynamic_cast
    // requires.
    template <class T>
    T* FindRegisteredStudent() const {
        for (InteractableItem* item : RegisteredThenRoster()) {
            if (T* match = dynamic_cast<T*>(item)) return match;
        }
        return nullptr;
    }
    // Gives the manager's own list rather than a copy, as does the roster below, so the reference
    // must not outlive the manager.
    const std::vector<Ref<InteractableItem>>& RegisteredItems() const { return registeredItems; }
    const std::vector<Ref<InteractableItemCharacter>>& StudentRoster() const { return studentRoster; }

    // The students in the room, in the order of registration.
    std::vector<InteractableStudent*> ActiveStudents() const;
    // The player counts as one.
    int CurrentStudentsInRoom() const;
    std::vector<InteractableStudent*> GetStudentsVisibleToSweeper() const;
    float GetRoomWeightMult(WeightModTarget target) const;
    void AddStudent(const std::string& guid);
    void RemoveStudent(InteractableStudent* student);
    const std::string& CurrentRoommate() const { return currentRoommate; }
    void ScrollToRoom(const std::string& roomName);

    InteractableInstructor* Instructor() const { return instructor; }
    InteractableSkarrow* Sweeper() const { return sweeper; }
    // A configured value below 1 is given as 1.
    int SweeperDefaultActivationTurn() const;
    void ActivateSweeperEarly();

    NightGameSaveData CaptureNightGameState() const override;
    std::vector<NightGameDialogueTriggerSaveData> CaptureDialogueTriggerStates() const;

    // Only the first ending that starts has any effect.
    bool IsEndingLocked() const { return endingLocked; }
    // Normally leads on to the next step of the run, whereas the endings below finish the run.
    void GameWin();
    // Adds a break-in to the statistics, then follows the same path as the method below it.
    void GameOverBySweeperBreakIn(const std::string& reason);
    void TriggerFailedEndingBySweeperCinematic(const std::string& reason);
    // A null graph is accepted: the ending still takes hold, but the run finishes without a story.
    void PlayTrueEndingDialogueAndEnterGameEnd(NodeGraphComponent* graph);
    void PlayDrellanEndingSequence(NodeGraphComponent* graph);
    // BeginEnding calls this too, once the lock is set.
    void StopDeferredAutoSave() { deferredAutoSave.Stop(); }

private:
    void BuildRegistry();
    std::vector<InteractableItem*> RegisteredThenRoster() const;

    void StartFreshNight();
    void InitializeItems();
    void ApplyOmbrelDrink();
    void AssignRationalSlaveFlagsForFreshRun();
    void SeatFirstStudents();
    void ReportPresentStudents();
    void ShowRoomPanel();

    std::vector<std::string> EndTurnForStudents();
    void RunRemainingPhases();
    Routine AutoSaveWhenReady();

    void RestoreFromSave(const NightGameSaveData& save);
    void RestoreStudents(const NightGameSaveData& save);
    std::string SweeperTextFor(const NightGameSaveData& save) const;
    void RestoreThreats(const NightGameSaveData& save, const std::string& sweeperText);
    // A fresh night calls this with an empty list, as it has no saved records.
    static void RestoreDialogueTriggers(const std::vector<NightGameDialogueTriggerSaveData>& records);

    // Must come before any other effect of an ending. False means that one is already under way,
    // and the caller has to return at once.
    bool BeginEnding(GameSessionEndingType type, const std::string& reason = {});
    void HideRoom();

    // The fields from here to the cinematic are exposed by Describe, so their initial values are
    // only defaults that a scene may replace.
    Ref<RoomPanelController> roomPanel;
    std::vector<Ref<InteractableItem>> registeredItems;
    int startHour = 20;
    // An hour of the day. A value below the start hour lies after midnight, so 20 and 2 span six
    // hours.
    int endHour = 2;
    int minutesPerTurn = 15;
    // Present at the start of a fresh night together with the roommate; the other registered
    // students are deactivated.
    std::vector<Ref<InteractableStudent>> defaultStudents;
    // With the default hours, turn 12 is 20:00 plus eleven turns of 15 minutes, or 22:45.
    int sweeperDefaultActivationTurn = 12;
    Ref<NodeGraphComponent> fakeEndingDialogueGraph;
    std::vector<Ref<InteractableItemCharacter>> studentRoster;
    Ref<InteractableInstructor> instructor;
    Ref<InteractableSkarrow> sweeper;
    Ref<SweeperBreakInCinematic> sweeperBreakInCinematic;

    // Empty when no roommate is known. It is compared with both the object name and the item name
    // of a student.
    std::string currentRoommate;
    // Zero means that no turn has begun.
    int currentTurn = 0;
    // Its references can be empty, so a loop over it has to test each one, as HideRoom does.
    std::map<std::string, Ref<InteractableItem>> itemRegistry;
    std::vector<std::string> turnEndMessages;
    // BeginEnding tests and sets it in one step; code that must run only before an ending reads it
    // first.
    bool endingLocked = false;
    // Kept so that an ending can stop an autosave that is still waiting.
    RoutineHandle deferredAutoSave;
};

}  // namespace afterhours
