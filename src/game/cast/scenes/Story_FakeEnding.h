#pragma once

#include <string>

#include "game/story/CodeBasedNodeGraph.h"

namespace afterhours {

class AudioClip;

// The night is survived but nothing is solved: a last look round the room, the rest of the trip, and one more knock.
class Story_FakeEnding final : public CodeBasedNodeGraph {
public:
    void Describe(Fields& fields) override;

private:
    CodeNode* BuildStoryTree() override;
    CodeNode& LookAtRoommate(CodeNode& before);
    CodeNode& Epilogue();
    CodeNode& AWeekLater();

    std::string img_InnerMonologue = "BG_Monologue_Night";
    std::string img_Tour1 = "BG_Tour_1";
    std::string img_Tour2 = "BG_Tour_2";
    std::string img_Tour3 = "BG_Tour_3";
    std::string img_Tour4_Peace = "BG_Tour_4_Peace";
    std::string img_SchoolGate = "BG_School_Gate";
    std::string img_Classroom_Duty = "BG_Classroom_Duty";
    std::string img_Classroom_Empty = "BG_Classroom_Empty";
    std::string img_Corridor = "BG_School_Corridor";
    Ref<AudioClip> knockAudioClip;
};

}  // namespace afterhours
