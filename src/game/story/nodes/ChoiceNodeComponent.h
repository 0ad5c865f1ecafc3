#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/story/BaseNodeComponent.h"
#include "game/story/nodes/NewChoiceOption.h"

namespace afterhours {

// Offers the options whose flags allow it, and goes on with the child that the chosen one names.
class ChoiceNodeComponent final : public BaseNodeComponent, public IStoryChoiceNode {
public:
    void Describe(Fields& fields) override;
    Routine ExecuteNode() override;
    Color GetNodeColor() const override { return {1, 0.8f, 0.4f}; }

    // The option's flags are left for whoever knows the flag list.
    void AddChoiceConnection(const NewChoiceOptionData& optionData, BaseNodeComponent* targetNode);
    BaseNodeComponent* FindChildByOriginalTextId(std::string_view targetId) const;

    std::string promptText;
    std::vector<NewChoiceOption> choices;

private:
    std::string DefaultName() const override { return "选择节点"; }
    void Take(const NewChoiceOption& option);
};

}  // namespace afterhours
