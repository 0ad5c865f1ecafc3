/*
 * Holds what the kinds of story node share: naming, identity, links and the way onward. A finished
 * node calls OnNodeComplete, which picks one of two hooks that a kind may override. By default
 * both end in GoToNext, which hands the node to StoryManager.
 */
#include "game/novel/graph/BaseNode.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Ranges.h"
#include "engine/core/Strings.h"
#include "game/novel/StoryManager.h"

namespace afterhours {

Color BaseNode::GetContrastColor(Color background) {
    // The weights follow the eye's sensitivity to red, green and blue. Yellow (1, 1, 0) gives
    // 0.886 and gets black text; pure red gives 0.299 and gets white.
    const float brightness = 0.299f * background.r + 0.587f * background.g + 0.114f * background.b;
    return brightness > 0.5f ? Color::Black : Color::White;
}

std::string BaseNode::CleanAssetName(std::string_view assetName) {
    constexpr int LongestName = 50;
    constexpr std::string_view Forbidden = R"(\/:*?"<>|)";
    if (assetName.empty()) return "未命名节点";
    std::string clean = Utf16Prefix(assetName, LongestName);
    // The byte must be unsigned: as a negative char, each byte of a Chinese character would be
    // less than a space and be replaced.
    const auto isForbidden = [&](unsigned char byte) { return byte < ' ' || Forbidden.find(byte) != Forbidden.npos; };
    std::ranges::replace_if(clean, isForbidden, '_');
    return clean;
}

void BaseNode::OnLoaded() {
    SetDefaultAutoProgress();
    if (nodeName == PlaceholderName) nodeName = DefaultName();
}

const std::string& BaseNode::NodeId() const {
    // Once made, the GUID must stay, because other nodes store it in their lists.
    if (nodeId.empty()) nodeId = NewGuid();
    return nodeId;
}

void BaseNode::AddChild(const std::string& childId) {
    AddOnce(childIds, childId);
}

void BaseNode::AddParent(const std::string& parentId) {
    AddOnce(parentIds, parentId);
}

void BaseNode::OnNodeComplete() {
    if (autoProgress) return OnAutoProgress();
    OnWaitForPlayerInteraction();
}

void BaseNode::GoToNext() const {
    if (StoryManager::Instance) StoryManager::Instance->ProgressToNextNode(*this);
}

void BaseNode::GoTo(const std::string& id) const {
    StoryManager* story = StoryManager::Instance;
    // A node that the story has already left, such as one with a late callback, cannot move it.
    if (story && story->CurrentNode() == this) story->ProgressToSpecificNode(id);
}

}  // namespace afterhours
