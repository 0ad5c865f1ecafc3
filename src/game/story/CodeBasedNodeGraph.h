#pragma once

#include <deque>
#include <string>
#include <vector>

#include "game/story/CodeNode.h"
#include "game/story/NodeGraphComponent.h"

namespace afterhours {

class CodeGraphProxyNode;

// A story written in code, top to bottom as it is heard. The runtime sees a single proxy node, which walks the tree.
//
//     CodeNode* Story_Snack::BuildStoryTree() {
//         CodeNode& leave = NewDialogue("我", "（回到车上）", img_Bus);
//         return NewDialogue("楚侯", "给我喝一口嘛。", img_Shop)
//             .Say("内心", "他眼睛都直了。")
//             .Action("镜头", [this] { return PanCamera(); })
//             .Choose("给不给？", {
//                 {"给", NewEffectNode("喂水", [this] { GiveDrink(); }).Say("楚侯", "知己啊！", img_Sip).Then(leave)},
//                 {"不给", leave},
//             })
//             .Head();
//     }
class CodeBasedNodeGraph : public NodeGraphComponent {
public:
    void OnCreated() override;
    BaseNodeComponent* GetStartNode() override;
    BaseNodeComponent* TryPrepareSkipToNextChoice(BaseNodeComponent* fromNode) override;

    // Each starts a chain of its own.
    CodeNode& NewDialogue(std::string speaker, std::string content, std::string portraitKey = {});
    CodeNode& NewChoices(std::string prompt, std::vector<CodeNode::Option> options);
    CodeNode& NewActionNode(std::string nodeName, CodeNode::Behavior behavior, std::string portraitKey = {});
    CodeNode& NewEffectNode(std::string nodeName, Callback effect, std::string portraitKey = {});

    // Walks the tree from the current node to its end.
    Routine ExecuteCurrentCodeNode();

protected:
    // Runs once, when a copy comes to life: what it reads of the run fixes the story's shape.
    virtual CodeNode* BuildStoryTree() = 0;

private:
    void BuildRuntimeStoryTree();
    CodeGraphProxyNode& GetOrCreateProxy();
    Routine PerformDialogueBridge(std::string speaker, std::string content, std::string portraitKey);
    Routine PerformChoices(std::string prompt, const CodeNode* node);

    std::deque<CodeNode> codeNodes;
    CodeNode* rootNode = nullptr;
    CodeNode* currentRuntimeNode = nullptr;
};

}  // namespace afterhours
