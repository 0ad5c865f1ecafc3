#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace afterhours {

class CodeBasedNodeGraph;

// A line, choice or action of a story that is built in code. The builders append a node and return it, so that a scene
// is written as one chain; see CodeBasedNodeGraph.
class CodeNode {
public:
    using Behavior = std::function<Routine()>;

    // A choice's label and the chain that it leads to.
    struct Option {
        Option(std::string text, CodeNode& chain) : text(std::move(text)), target(chain.Head()) {}
        // Choosing it ends the story.
        Option(std::string text, std::nullptr_t) : text(std::move(text)) {}

        std::string text;
        CodeNode* target = nullptr;
    };

    // Without a key the line keeps the picture of the node before it; an empty key shows the speaker's own.
    CodeNode& Say(std::string speaker, std::string content, std::optional<std::string> portraitKey = {});
    // The story waits for the routine. The function only makes it: `[this] { return FadeToBlack(); }`.
    CodeNode& Action(const std::string& actionName, Behavior customBehavior);
    // An action that is over at once.
    CodeNode& Do(const std::string& actionName, Callback effect);
    // Nothing follows a choice but its options.
    CodeNode& Choose(std::string prompt, std::vector<Option> options);
    // Ends this chain by going on with another, which several branches may share.
    CodeNode& Then(CodeNode& chain);
    // After Do or NewEffectNode: the effect must happen even if the player skips past it.
    CodeNode& EvenWhenSkipped();

    // The first node of the chain that this one was appended to.
    CodeNode* Head() { return head ? head : this; }
    bool IsChoice() const { return !choiceTexts.empty(); }
    CodeNode* Next() const { return IsChoice() || children.empty() ? nullptr : children.front(); }

    Ref<CodeBasedNodeGraph> ownerGraph;
    std::string nodeName;
    std::string portraitKeyCached;
    Behavior executionBehavior;
    Callback instantEffect;
    bool runsWhenSkipped = false;
    // The graph owns its nodes, for branches may meet again.
    std::vector<CodeNode*> children;
    std::vector<std::string> choiceTexts;
    std::vector<CodeNode*> choiceTargets;

private:
    // Throws std::logic_error for a node that no graph made.
    CodeBasedNodeGraph& Graph() const;
    CodeNode& Append(CodeNode& node);

    CodeNode* head = nullptr;
};

}  // namespace afterhours
