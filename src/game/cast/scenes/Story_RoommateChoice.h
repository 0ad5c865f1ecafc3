#pragma once

#include <string>

#include "game/story/CodeBasedNodeGraph.h"

namespace afterhours {

// The morning of the trip: three classmates want to share the player's room, and the run remembers who does.
class Story_RoommateChoice final : public CodeBasedNodeGraph {
public:
    void Describe(Fields& fields) override;

private:
    CodeNode* BuildStoryTree() override;
    CodeNode& OmbrelAsks();
    CodeNode& TheQuarrel();
    CodeNode& TheChoice();
    CodeNode& Pick(const std::string& roommateName);
    static void SaveRoommateChoice(const std::string& roommateName);

    std::string img_EmptyClassroom = "空教室";
    std::string img_OmbrelRight = "楚侯右侧";
    std::string img_OmbrelTongue = "楚侯右侧出现_伸舌头";
    std::string img_TarvaneInvite = "锚叔邀请";
    std::string img_OmbrelArgue = "楚侯锚叔争吵_楚侯";
    std::string img_TarvaneArgue = "楚侯锚叔对抗_锚叔";
    std::string img_QuenbyAppear = "楚侯锚叔争吵_墨枝出现";
    std::string img_AcceptOmbrel = "接受楚侯楚侯开心";
    std::string img_AcceptTarvane = "接受锚叔锚叔开心";
    std::string img_AcceptQuenby = "接受墨枝后楚侯锚叔不不不";
};

}  // namespace afterhours
