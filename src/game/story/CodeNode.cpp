/*
 * Builds the links of a story told in code. Each appending builder asks the owning graph for a new
 * node and hands it to Append, which returns it, so the next call in the chain continues from
 * there. ownerGraph must be set before such a builder is called.
 */
#include "game/story/CodeNode.h"

#include <stdexcept>

#include "engine/core/Format.h"
#include "game/story/CodeBasedNodeGraph.h"

namespace afterhours {
namespace {

const std::string ActionPrefix = "[事件]_";

}  // namespace

CodeNode& CodeNode::Say(std::string speaker, std::string content, std::optional<std::string> portraitKey) {
    return Append(Graph().NewDialogue(std::move(speaker), std::move(content), portraitKey.value_or(portraitKeyCached)));
}

CodeNode& CodeNode::Action(const std::string& actionName, Behavior customBehavior) {
    return Append(Graph().NewActionNode(ActionPrefix + actionName, std::move(customBehavior), portraitKeyCached));
}

CodeNode& CodeNode::Do(const std::string& actionName, Callback effect) {
    return Append(Graph().NewEffectNode(ActionPrefix + actionName, std::move(effect), portraitKeyCached));
}

CodeNode& CodeNode::Choose(std::string prompt, std::vector<Option> options) {
    return Append(Graph().NewChoices(std::move(prompt), std::move(options)));
}

// Stores the other chain's first node, whichever of its nodes is passed. Next follows only the
// first child, so a line added to this node after Then would not be reached through it.
CodeNode& CodeNode::Then(CodeNode& chain) {
    children.push_back(chain.Head());
    return *this;
}

CodeNode& CodeNode::EvenWhenSkipped() {
    runsWhenSkipped = true;
    return *this;
}

CodeBasedNodeGraph& CodeNode::Graph() const {
    if (ownerGraph) return *ownerGraph;
    throw std::logic_error(
        Format("节点 '{0}' 的 OwnerGraph 为空。请确保该节点通过 NewDialogue / NewChoices / NewActionNode "
               "创建，或手动绑定 OwnerGraph。",
               nodeName));
}

CodeNode& CodeNode::Append(CodeNode& node) {
    children.push_back(&node);
    // Every node of A, B, C points straight at A, so Head needs a single step.
    node.head = Head();
    return node;
}

}  // namespace afterhours
