#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/cast/SavedCastMember.h"

namespace afterhours {

struct TarvaneSaveData : CastSaveData {
    void Describe(Fields& fields);

    bool permanentlyGone = false;
    bool workoutUnlocked = false;
    int workoutCount = 0;
    bool badmintonUsed = false;
    std::vector<std::string> trainedStudentGuids;
    int genieAttractionTurn = -1;
};

// 锚叔, who turns snacks into workouts until a mysterious force draws him away and the sweeper begins to knock.
// Tarvane.cpp has his talks, TarvaneWorkouts.cpp the workouts and TarvaneAttraction.cpp the force.
class Tarvane final : public SavedCastMember<TarvaneSaveData> {
public:
    float GetDrawProbability(int studentsAlreadyDrawn) const override;
    std::optional<RoomDialogueRoot> BuildRoomDialogue() override;
    void MarkFieldMissionFailed() override;
    void MarkCaughtByInstructor() override;

    // The turn on which he goes, and from which the sweeper comes.
    int EffectiveMysteryAttractionTurn() const;
    bool HasGenieMysteryAttractionOverride() const { return state.genieAttractionTurn > 0; }
    void BecomeSkarrow(const std::string& reason);

    // For the lamp's wish. The last two tell whether anything changed.
    bool CanOfferGenieMysteryWish(int cutoffHour, int cutoffMinute) const;
    bool DelayMysteryAttractionUntil(int hour, int minute);
    bool TriggerGenieEarlyAttraction();

private:
    Talk BuildFirstKnock() override;
    Talk BuildSecondKnock() override;
    void OnTurnEnd() override;
    void BeforeSave(TarvaneSaveData& record) const override { record.workoutUnlocked = record.workoutCount > 0; }
    void AfterRestore() override;

    static std::string SomeoneInTheRoom();
    Talk AboutHobbies();
    Talk AboutBadminton();
    Talk Workout();
    Talk ChooseTrainee();
    Talk Training(InteractableStudent& trainee);
    // The snacks that restore at least `strength`; `onEaten` hears the name of the one that he was given.
    Talk SnackChoice(int strength, const std::function<void(const std::string&)>& onEaten, const Talk& afterwards);
    void CompleteWorkout(const std::string& snackName);
    void TrainStudent(InteractableStudent& trainee);

    bool IsAttractionDue() const;
    void GoEarly();
};

}  // namespace afterhours
