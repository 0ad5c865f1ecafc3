/*
 * Declares a story graph whose text lives in its methods and whose pictures are named by string
 * members, which Describe passes to Fields.
 */
#pragma once

#include <string>

#include "game/story/CodeBasedNodeGraph.h"

namespace afterhours {

// The run's opening: after two false alarms nobody believes in the study trip, until the head teacher says so.
class Story_ResearchTripDiscussion final : public CodeBasedNodeGraph {
public:
    void Describe(Fields& fields) override;

private:
    CodeNode* BuildStoryTree() override;
    // Called by BuildStoryTree; each of the next three is called by the one before it, so their
    // order here is the order of play.
    CodeNode& TheNews();
    CodeNode& TwoFalseAlarms();
    CodeNode& TrueThisTime();
    CodeNode& CleaningDuty();
    Routine TriggerCameraShake();

    std::string img_1 = "BG_Classroom_A";
    std::string img_2 = "BG_Classroom_B";
    std::string img_3 = "BG_Classroom_Excited";
    std::string img_4 = "BG_Classroom_Disappointed";
    std::string img_5 = "BG_Classroom_Quenby_Memory";
    std::string img_6 = "BG_Classroom_Hulmet_Thinking";
    std::string img_7 = "BG_Tarvane_CatEars";
    std::string img_8 = "BG_Quenby_CloseUp";
    std::string img_9 = "BG_Quenby_Smile";
    std::string img_10 = "BG_Classroom_Sad";
    std::string img_11 = "BG_Tarvane_Helpless";
    // The numbers do not follow the order of play: img_13 is shown before this one.
    std::string img_12 = "BG_Teacher_Saying";
    std::string img_13 = "BG_Ombrel_Dead";
    std::string img_14 = "BG_Ombrel_Revived";
    std::string img_15 = "BG_Strallow_Duty";
    std::string img_16 = "BG_Strallow_Oil";
    // This and the next three are shown in a row under silent lines.
    std::string img_17 = "BG_Classroom_Empty_A";
    std::string img_18 = "BG_Classroom_Empty_B";
    std::string img_19 = "BG_Classroom_Empty_C";
    std::string img_20 = "BG_Classroom_Empty_D";
    std::string img_21 = "BG_Snack_Shop";
};

}  // namespace afterhours
