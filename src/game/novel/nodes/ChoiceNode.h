#pragma once

#include "game/novel/graph/BaseNode.h"
#include "game/story/ChoiceOption.h"

namespace afterhours {

// Offers the options whose conditions hold, and follows the one that the player picks.
class ChoiceNode final : public BaseNode {
public:
    Routine ExecuteNode() override;
    Color GetNodeColor() const override { return {1, 0.8f, 0.4f}; }

    // The index counts hidden options too; one out of range is ignored.
    void MakeChoice(int index) const;

    std::string promptText = "请选择：";
    std::vector<ChoiceOption> choices;

private:
    std::string DefaultName() const override { return "选择节点"; }
    void OnWaitForPlayerInteraction() override {}
    void ProgressToChildNode(int index) const;
};

}  // namespace afterhours
