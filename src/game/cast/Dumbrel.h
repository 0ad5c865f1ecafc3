#pragma once

#include "game/cast/SavedCastMember.h"

namespace afterhours {

// Which of his questions have been asked, and which answers given.
struct DumbrelSaveState : CastSaveData {
    void Describe(Fields& fields);

    bool Layer1Complete() const { return topic1_creation && topic1_serious && topic1_entertain; }
    bool Topic0Complete() const { return topic2_relation && topic2_method && topic2_redefine; }

    bool permanentlyGone = false;
    int currentTopicIndex = 0;
    bool topic1_creation = false;
    bool topic1_serious = false;
    bool topic1_entertain = false;
    bool topic2_relation = false;
    bool topic2_method = false;
    bool topic2_redefine = false;
    bool topic3_example = false;
    bool topic3_analogy = false;
    bool topic3_refute = false;
    bool topic4_whyAsked = false;
    bool topic4_seekKnowledge = false;
    bool topic4_practice = false;
    bool topic4_neither = false;
};

// 绒驮, an alpaca with important things to say, first on creation and then on knowledge; DumbrelLectures.cpp has them.
// One failed mission or capture, and he is gone for the night.
class Dumbrel final : public SavedCastMember<DumbrelSaveState> {
public:
    float GetDrawProbability(int studentsAlreadyDrawn) const override;
    bool CanParticipateInDraw(const CharacterDrawContext&) const override { return !state.permanentlyGone; }
    Talk BuildDoorDialogue(int knockCount) override;
    std::optional<RoomDialogueRoot> BuildRoomDialogue() override;
    void MarkFieldMissionFailed() override;
    void MarkCaughtByInstructor() override;

    // Back to his first questions.
    void ResetTopicProgress();

private:
    using Flag = bool DumbrelSaveState::*;

    Talk BuildFirstKnock() override;
    Talk BuildSecondKnock() override;
    void AfterRestore() override { RefreshTopicFlow(); }

    std::vector<RoomDialogueOption> QuestionsOnCreation();
    std::vector<RoomDialogueOption> QuestionsOnKnowledge();
    // A question that leaves the menu once it has been asked.
    RoomDialogueOption Once(std::string label, Flag asked, Talk answer, bool isOpen = true);
    // A step that sets the flag.
    Talk Note(Flag flag);
    void RefreshTopicFlow();

    Talk OfferWaysToExplain();
    Talk OfferWaysToLive();
};

}  // namespace afterhours
