#pragma once

#include "game/novel/graph/BaseNode.h"

namespace afterhours {

class BoolVariable;

struct BoolCondition {
    // False without a flag.
    bool Evaluate() const;

    Ref<BoolVariable> variable;
    bool expectedValue = true;
};

// Tests flags, and goes to its first child if the test holds and to its second if not.
class ConditionNode final : public BaseNode {
public:
    Routine ExecuteNode() override;
    Color GetNodeColor() const override { return {0.9f, 0.6f, 0.9f}; }

    // True without conditions.
    bool EvaluateConditions() const;

    std::vector<BoolCondition> conditions;
    bool requireAllConditions = true;

private:
    std::string DefaultName() const override { return "判断节点"; }
    void SetDefaultAutoProgress() override { autoProgress = true; }
};

}  // namespace afterhours
