/*
 * Shows the options that pass their conditions, waits for an answer and moves the story to the
 * child that the answer names. ExecuteNode filters and asks, and Take applies the option's effects
 * and jumps. The link from option to child is a text id, matched against `originalTextId` among
 * the children. AddChoiceConnection therefore adds both the option and its child.
 */
#include "game/story/nodes/ChoiceNodeComponent.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/story/DialogueUIManager.h"
#include "game/story/NewStoryManager.h"

namespace afterhours {

void ChoiceNodeComponent::Describe(Fields& fields) {
    BaseNodeComponent::Describe(fields);
    fields("promptText", promptText)("choices", choices);
}

Routine ChoiceNodeComponent::ExecuteNode() {
    Log::Info("<color=green>[ChoiceNodeComponent]</color> 执行选择节点: {0}", nodeName);
    if (!DialogueUIManager::Instance)
        co_return Log::Error("<color=red>[ChoiceNodeComponent]</color> 找不到 DialogueUIManager 实例");
    // The index that comes back counts the visible options, not `choices`. If the second of A, B
    // and C is hidden, index 1 means C, so the answer must be looked up in this list.
    std::vector<NewChoiceOption> visible;
    std::ranges::copy_if(choices, std::back_inserter(visible), &ChoiceOption::ShouldShow);
    if (visible.empty()) {
        Log::Warning("<color=yellow>[ChoiceNodeComponent]</color> 没有满足条件的选项，直接跳过");
        co_return ProgressToNextNode();
    }
    int selected = -1;
    // Capturing a local by reference works because the coroutine's frame lives on through the
    // await below.
    const std::function<void(int)> store = [&selected](int index) { selected = index; };
    const std::vector<ChoiceOption> shown(visible.begin(), visible.end());
    co_await DialogueUIManager::Instance->ShowChoices(promptText, shown, store);
    // Still -1 if the dialogue closed without reporting a choice.
    if (selected < 0) co_return Log::Warning("<color=yellow>[ChoiceNodeComponent]</color> 无效的选择索引");
    Take(visible[selected]);
}

void ChoiceNodeComponent::Take(const NewChoiceOption& option) {
    // The effects come before the search for the target, so they stand even if no child matches.
    option.ExecuteChoice();
    option.ApplyAffectionOps();
    BaseNodeComponent* target = FindChildByOriginalTextId(option.targetSectionId);
    if (!target) {
        return Log::Warning(
            "<color=yellow>[ChoiceNodeComponent]</color> 在 ChildNodes 中找不到 OriginalTextId='{0}' 的节点",
            option.targetSectionId);
    }
    Log::Info("<color=cyan>[ChoiceNodeComponent]</color> 选择: '{0}'，跳转至节点: {1}", option.text, target->nodeName);
    if (NewStoryManager::Instance) NewStoryManager::Instance->ProgressToSpecificNode(target);
}

void ChoiceNodeComponent::AddChoiceConnection(const NewChoiceOptionData& optionData, BaseNodeComponent* targetNode) {
    NewChoiceOption& option = choices.emplace_back();
    option.text = optionData.text;
    // Take finds the child by this id, so it must equal the `originalTextId` of `targetNode`.
    option.targetSectionId = optionData.targetNodeId;
    option.affectionOps = optionData.affectionOps;
    option.SetTargetNodeComponent(targetNode);
    AddChild(targetNode);
}

BaseNodeComponent* ChoiceNodeComponent::FindChildByOriginalTextId(std::string_view targetId) const {
    // Without this, an option with no target would match the first child whose own id is empty.
    // Where ids are duplicated, the first child wins.
    if (targetId.empty()) return nullptr;
    for (BaseNodeComponent* child : ChildNodes()) {
        if (child && child->originalTextId == targetId) return child;
    }
    return nullptr;
}

}  // namespace afterhours
