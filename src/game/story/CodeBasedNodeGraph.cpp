/*
 * Plays a story tree built in code behind a single proxy component, so that the rest of the story
 * system sees one ordinary node. BuildStoryTree supplies the root, the New methods create its
 * nodes, and ExecuteCurrentCodeNode walks them in a loop. currentRuntimeNode is the shared
 * position: the loop advances it, a choice redirects it and a skip moves it forward; null ends the
 * walk.
 */
#include "game/story/CodeBasedNodeGraph.h"

#include <algorithm>
#include <span>

#include "engine/core/Log.h"
#include "engine/core/Ranges.h"
#include "game/story/DialogueUIManager.h"
#include "game/story/nodes/CodeGraphProxyNode.h"

namespace afterhours {
namespace {

// The nodes that would play from here, up to and with the next choice.
std::vector<CodeNode*> PathFrom(CodeNode* start) {
    std::vector<CodeNode*> path;
    // Stops at a node already on the path, so a story that loops back does not hang the search.
    for (CodeNode* node = start; node && !Includes(path, node); node = node->Next()) path.push_back(node);
    return path;
}

void PassOver(std::span<CodeNode* const> nodes, const CodeNode* running) {
    for (const CodeNode* node : nodes) {
        // The running node is left out because its effect was already raised when it began. Only
        // effects are raised here; the behaviours of skipped nodes do not run.
        if (node != running && node->runsWhenSkipped) Notify(node->instantEffect);
    }
}

}  // namespace

void CodeBasedNodeGraph::OnCreated() {
    NodeGraphComponent::OnCreated();
    BuildRuntimeStoryTree();
}

BaseNodeComponent* CodeBasedNodeGraph::GetStartNode() {
    // Tries again if the build at creation gave no root.
    if (!rootNode) BuildRuntimeStoryTree();
    if (!rootNode) {
        Log::Error("[CodeBasedNodeGraph] '{0}' 没有有效的 rootNode，无法开始剧情图。", graphName);
        return nullptr;
    }
    currentRuntimeNode = rootNode;
    NotifyGraphStarted();
    return &GetOrCreateProxy();
}

BaseNodeComponent* CodeBasedNodeGraph::TryPrepareSkipToNextChoice(BaseNodeComponent* /*fromNode*/) {
    // Remembered now because the position is overwritten before PassOver needs it.
    const CodeNode* running = currentRuntimeNode;
    const std::vector<CodeNode*> path = PathFrom(currentRuntimeNode);
    const bool reachesChoice = !path.empty() && path.back()->IsChoice();
    // The choice and the node before it are still played.
    const size_t passed = path.size() - (reachesChoice ? std::min<size_t>(path.size(), 2) : 0);
    // With A running and the path A, B, C, choice, two nodes are passed and play resumes at C. If
    // the path is only the choice, none are passed. Without a choice the whole path is passed and
    // the result is null.
    currentRuntimeNode = reachesChoice ? path[passed] : nullptr;
    PassOver(std::span(path).first(passed), running);
    return reachesChoice ? &GetOrCreateProxy() : nullptr;
}

CodeNode& CodeBasedNodeGraph::NewDialogue(std::string speaker, std::string content, std::string portraitKey) {
    // Captures copies, so the line can be played long after this call; the key is copied here
    // before it is moved on the next line.
    const auto line = [=, this] { return PerformDialogueBridge(speaker, content, portraitKey); };
    return NewActionNode(speaker + "_对话", line, std::move(portraitKey));
}

CodeNode& CodeBasedNodeGraph::NewChoices(std::string prompt, std::vector<CodeNode::Option> options) {
    CodeNode& node = NewActionNode("核心选择分支", nullptr);
    // Set after creation because the behaviour needs the address of its own node.
    node.executionBehavior = [this, prompt = std::move(prompt), &node] { return PerformChoices(prompt, &node); };
    for (CodeNode::Option& option : options) {
        // Text and target are added in pairs, so the index of the chosen text is also the index of
        // its target.
        node.choiceTexts.push_back(std::move(option.text));
        node.choiceTargets.push_back(option.target);
    }
    return node;
}

CodeNode& CodeBasedNodeGraph::NewActionNode(std::string nodeName, CodeNode::Behavior behavior,
                                            std::string portraitKey) {
    // Nodes are returned by reference and linked by pointer, so the container must not move its
    // elements as it grows.
    CodeNode& node = codeNodes.emplace_back();
    node.ownerGraph = this;
    node.nodeName = std::move(nodeName);
    node.portraitKeyCached = std::move(portraitKey);
    node.executionBehavior = std::move(behavior);
    return node;
}

CodeNode& CodeBasedNodeGraph::NewEffectNode(std::string nodeName, Callback effect, std::string portraitKey) {
    CodeNode& node = NewActionNode(std::move(nodeName), nullptr, std::move(portraitKey));
    node.instantEffect = std::move(effect);
    return node;
}

Routine CodeBasedNodeGraph::ExecuteCurrentCodeNode() {
    while (CodeNode* node = currentRuntimeNode) {
        // The effect comes before the behaviour, so it has happened by the time a line or choice
        // appears.
        Notify(node->instantEffect);
        if (node->executionBehavior) co_await node->executionBehavior();
        // A choice has set the next node itself.
        if (currentRuntimeNode == node) currentRuntimeNode = node->Next();
    }
}

void CodeBasedNodeGraph::BuildRuntimeStoryTree() {
    // The root is assigned only once the build has returned; until then it stays null, which the
    // next line reports.
    Guarded(graphName, [this] { rootNode = BuildStoryTree(); });
    if (!rootNode) Log::Error("<color=red>[CodeBasedNodeGraph]</color> '{0}' BuildStoryTree 返回了空根节点", graphName);
}

CodeGraphProxyNode& CodeBasedNodeGraph::GetOrCreateProxy() {
    // One proxy per object is reused for starting and skipping; it holds no position, only the
    // graph to run.
    auto& proxy = Owner().GetOrAdd<CodeGraphProxyNode>();
    proxy.targetGraph = this;
    return proxy;
}

Routine CodeBasedNodeGraph::PerformDialogueBridge(std::string speaker, std::string content, std::string portraitKey) {
    ShowCharacter(portraitKey.empty() ? speaker : portraitKey);
    if (DialogueUIManager::Instance) co_await DialogueUIManager::Instance->PlayLine(speaker, content);
}

Routine CodeBasedNodeGraph::PerformChoices(std::string prompt, const CodeNode* node) {
    std::vector<ChoiceOption> options;
    for (const std::string& text : node->choiceTexts) options.emplace_back().text = text;
    // Stays -1 if nothing is chosen or there is no dialogue manager, and the story then ends.
    int selected = -1;
    const std::function<void(int)> store = [&selected](int index) { selected = index; };
    if (DialogueUIManager::Instance) co_await DialogueUIManager::Instance->ShowChoices(prompt, options, store);
    // A node built by hand may have more texts than targets; an option without one ends the story.
    const bool hasTarget = selected >= 0 && selected < std::ssize(node->choiceTargets);
    // With three texts and two targets, choosing index 2 gives null, and the loop in
    // ExecuteCurrentCodeNode stops.
    currentRuntimeNode = hasTarget ? node->choiceTargets[selected] : nullptr;
}

}  // namespace afterhours
