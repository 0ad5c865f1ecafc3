#pragma once

#include <string>

#include "game/story/CodeBasedNodeGraph.h"

namespace afterhours {

// The side ending: 岚舟 stops the sweeper and flies the player away.
class Story_DrellanEnding final : public CodeBasedNodeGraph {
public:
    void Describe(Fields& fields) override;

private:
    CodeNode* BuildStoryTree() override;

    std::string img_DrellanStopMysteryMan = "岚舟帮我拦下神秘人";
    std::string img_DrellanHelicopter = "岚舟驾驶直升机";
    std::string img_HappyLifeWithDrellan = "和岚舟过上幸福生活";
    std::string img_MissDrellan = "岚舟我想你了";
};

}  // namespace afterhours
