#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/scene/Asset.h"

namespace afterhours {

class NodeGraph;

// One step of a chapter. Nodes name each other by id, and each decides by itself when and where the story goes on.
class BaseNode : public Asset {
public:
    static constexpr std::string_view PlaceholderName = "新建节点";

    static Color GetContrastColor(Color background);
    // Fit to be a file's name.
    static std::string CleanAssetName(std::string_view assetName);

    // Gives the node its kind's name, unless it has one, and its kind's way of going on.
    void OnLoaded();
    virtual Routine ExecuteNode() = 0;
    // The node's work is done: it goes on, or waits for the player, as `autoProgress` says.
    void OnNodeComplete();
    // The story was abandoned at this node: end whatever it started outside its routine.
    virtual void Interrupt() {}
    virtual Color GetNodeColor() const { return Color::Gray; }

    // A GUID, made when it is first needed.
    const std::string& NodeId() const;
    // The first child is the next node. Neither list holds an id twice.
    const std::vector<std::string>& ChildIds() const { return childIds; }
    const std::vector<std::string>& ParentIds() const { return parentIds; }
    void AddChild(const std::string& childId);
    void AddParent(const std::string& parentId);
    void RemoveChild(const std::string& childId) { std::erase(childIds, childId); }
    void RemoveParent(const std::string& parentId) { std::erase(parentIds, parentId); }

    std::string originalTextId;  // The id of its line in the script.
    std::string nodeName{PlaceholderName};
    Vec2 position;
    Ref<NodeGraph> parentGraph;
    bool autoProgress = false;

protected:
    virtual std::string DefaultName() const { return nodeName; }
    virtual void SetDefaultAutoProgress() {}
    virtual void OnAutoProgress() { GoToNext(); }
    virtual void OnWaitForPlayerInteraction() { GoToNext(); }

    // Both are ignored unless the story stands at this node.
    void GoToNext() const;
    void GoTo(const std::string& id) const;

private:
    mutable std::string nodeId;
    std::vector<std::string> parentIds;
    std::vector<std::string> childIds;
};

}  // namespace afterhours
