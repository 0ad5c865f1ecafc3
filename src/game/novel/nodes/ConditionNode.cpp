/*
 * Turns a list of flag tests into a branch, child 0 for true and child 1 for false.
 */
#include "game/novel/nodes/ConditionNode.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/story/BoolVariable.h"

namespace afterhours {

bool BoolCondition::Evaluate() const {
    return variable && variable->Value() == expectedValue;
}

bool ConditionNode::EvaluateConditions() const {
    // An empty list goes to all_of even in any-match mode, because any_of over nothing would be
    // false.
    if (requireAllConditions || conditions.empty()) return std::ranges::all_of(conditions, &BoolCondition::Evaluate);
    return std::ranges::any_of(conditions, &BoolCondition::Evaluate);
}

Routine ConditionNode::ExecuteNode() {
    const size_t branch = EvaluateConditions() ? 0 : 1;
    if (branch >= ChildIds().size()) co_return Log::Warning("判断节点 {0} 没有找到合适的子节点", nodeName);
    GoTo(ChildIds()[branch]);
}

}  // namespace afterhours
