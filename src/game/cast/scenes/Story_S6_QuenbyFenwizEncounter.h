#pragma once

#include <string>

#include "game/story/CodeBasedNodeGraph.h"

namespace afterhours {

// On the search map: the player gets 疯蝶 off 墨枝's back, and she plans a visit for the night.
class Story_S6_QuenbyFenwizEncounter final : public CodeBasedNodeGraph {
public:
    void Describe(Fields& fields) override;

private:
    CodeNode* BuildStoryTree() override;
    CodeNode& Overheard();
    CodeNode& StandOff();
    void RegisterNightVisitPlan() const;

    std::string fenwizStudentName = "疯蝶";
};

}  // namespace afterhours
