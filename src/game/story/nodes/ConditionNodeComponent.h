#pragma once

#include <string>

#include "game/story/BaseNodeComponent.h"

namespace afterhours {

// Branches on a story flag. A name that names no flag does not meet the condition.
class ConditionNodeComponent final : public BaseNodeComponent {
public:
    void Describe(Fields& fields) override;
    Routine ExecuteNode() override;
    BaseNodeComponent* PeekNext() const override { return IsMet() ? trueNode : falseNode; }
    Color GetNodeColor() const override { return {0.8f, 1, 0.8f}; }

    void SetTrueNode(BaseNodeComponent* node);
    void SetFalseNode(BaseNodeComponent* node);

    std::string variableName;
    bool expectedValue = true;

private:
    std::string DefaultName() const override { return "条件-" + variableName; }
    void SetDefaultAutoProgress() override { autoProgress = true; }
    bool IsMet() const;

    Ref<BaseNodeComponent> trueNode;
    Ref<BaseNodeComponent> falseNode;
};

}  // namespace afterhours
