/*
 * Filters the options, lets the dialogue screen offer the rest, and turns the pick into a jump to
 * a section or child node.
 */
#include "game/novel/nodes/ChoiceNode.h"

#include "engine/core/Log.h"
#include "game/novel/UIManager.h"
#include "game/novel/screens/NovelDialogueScreen.h"

namespace afterhours {

Routine ChoiceNode::ExecuteNode() {
    auto* screen = UIManager::Find<NovelDialogueScreen>();
    if (!screen) co_return OnNodeComplete();
    std::vector<ChoiceOption> visible;
    std::vector<int> indices;
    for (int index = 0; index < std::ssize(choices); ++index) {
        if (!choices[index].ShouldShow()) continue;
        visible.push_back(choices[index]);
        // Remembers where each shown option sits in the full list. With options 0, 1 and 2 and 1
        // hidden, this holds {0, 2}, so picking the second button runs MakeChoice(2).
        indices.push_back(index);
    }
    if (visible.empty()) co_return ProgressToChildNode(0);
    // Stays -1 if the screen ends without a pick, and then no choice is made.
    int selected = -1;
    co_await screen->ShowChoices(visible, [&selected](int index) { selected = index; });
    if (selected >= 0) MakeChoice(indices[selected]);
}

void ChoiceNode::MakeChoice(int index) const {
    if (index < 0 || index >= std::ssize(choices)) return;
    const ChoiceOption& option = choices[index];
    option.ExecuteChoice();
    if (option.targetSectionId.empty()) return ProgressToChildNode(index);
    GoTo(option.targetSectionId);
}

void ChoiceNode::ProgressToChildNode(int index) const {
    if (index < std::ssize(ChildIds())) return GoTo(ChildIds()[index]);
    Log::Warning("选择节点 {0} 没有足够的子节点或StoryManager为空", nodeName);
}

}  // namespace afterhours
