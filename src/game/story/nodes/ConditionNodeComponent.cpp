/*
 * Compares a saved story flag with the expected value and sends the story to one of two branch
 * nodes. PeekNext makes the choice through IsMet, so a look ahead and the actual run follow the
 * same rule. The flag is read afresh each time, and no result is stored.
 */
#include "game/story/nodes/ConditionNodeComponent.h"

#include "game/progress/NewSaveSystem.h"
#include "game/story/BoolVariableManager.h"
#include "game/story/NewStoryManager.h"

namespace afterhours {

void ConditionNodeComponent::Describe(Fields& fields) {
    BaseNodeComponent::Describe(fields);
    fields("variableName", variableName)("expectedValue", expectedValue)("trueNode", trueNode)("falseNode", falseNode);
}

Routine ConditionNodeComponent::ExecuteNode() {
    Log::Info("<color=green>[ConditionNodeComponent]</color> 执行条件节点: {0}", nodeName);
    Log::Info("<color=cyan>[ConditionNodeComponent]</color> 条件 {0} 结果: {1}，进入 {1} 分支", variableName, IsMet());
    BaseNodeComponent* branch = PeekNext();
    if (!branch || !NewStoryManager::Instance)
        co_return Log::Warning("<color=yellow>[ConditionNodeComponent]</color> 没有对应的分支节点");
    NewStoryManager::Instance->ProgressToSpecificNode(branch);
}

void ConditionNodeComponent::SetTrueNode(BaseNodeComponent* node) {
    trueNode = node;
    // The branch is also added as a child, besides being kept in its own field for PeekNext.
    AddChild(node);
}

void ConditionNodeComponent::SetFalseNode(BaseNodeComponent* node) {
    falseNode = node;
    AddChild(node);
}

bool ConditionNodeComponent::IsMet() const {
    const BoolVariableManager* flags = NewSaveSystem::Instance ? NewSaveSystem::Instance->Flags() : nullptr;
    const BoolVariable* flag = flags ? flags->GetVariable(variableName) : nullptr;
    // An unknown flag is not treated as false: even with `expectedValue` false, it leads to
    // `falseNode`.
    return flag && flag->Value() == expectedValue;
}

}  // namespace afterhours
