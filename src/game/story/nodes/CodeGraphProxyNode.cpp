/*
 * Awaits the target graph's current code node before it moves the runtime on; without a graph it
 * just logs an error.
 */
#include "game/story/nodes/CodeGraphProxyNode.h"

#include "engine/core/Log.h"
#include "game/story/CodeBasedNodeGraph.h"

namespace afterhours {

Routine CodeGraphProxyNode::ExecuteNode() {
    if (!targetGraph) co_return Log::Error("[CodeGraphProxyNode] TargetGraph 为空，无法执行代码剧情图。");
    co_await targetGraph->ExecuteCurrentCodeNode();
    ProgressToNextNode();
}

}  // namespace afterhours
