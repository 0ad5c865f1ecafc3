#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/night/talk/DoorEventNode.h"

namespace afterhours {

class Talk;

// Owns the nodes of one talk while it is heard; they may share continuations and form cycles.
class TalkGraph {
public:
    explicit TalkGraph(IDoorEventContext& context) : context(context) {}

    template <class Node, class... Arguments>
    Node& Add(DoorEventNode* next, Arguments&&... arguments) {
        auto& node = nodes.emplace_back(std::make_unique<Node>(std::forward<Arguments>(arguments)...));
        node->Next = next;
        return static_cast<Node&>(*node);
    }

    IDoorEventContext& Context() const { return context; }

private:
    IDoorEventContext& context;
    std::vector<std::unique_ptr<DoorEventNode>> nodes;
};

// Plays a talk to its end, or until `interrupted` holds between two of its nodes.
Routine PlayTalk(Talk talk, IDoorEventContext& context, std::function<bool()> interrupted = {});

}  // namespace afterhours
