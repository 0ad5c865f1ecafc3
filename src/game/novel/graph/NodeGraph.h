#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/novel/graph/BaseNode.h"

namespace afterhours {

class Picture;

// A chapter of the visual novel: linked nodes, of which the first is the start. Saves know it by its asset name.
class NodeGraph final : public DataAsset {
public:
    void Describe(Fields& fields) override;

    // Generates the nodes from `script`, the first time. Each fault of the script is a logged error.
    void Prepare();
    // Replaces the nodes by those of `dialogueText`, unchecked.
    void GenerateDialogueNodes();

    const std::string& DisplayName() const { return description.empty() ? Name() : description; }
    const std::vector<std::shared_ptr<BaseNode>>& Nodes() const { return nodes; }
    BaseNode* GetNodeById(std::string_view nodeId) const;
    BaseNode* GetNodeByOriginalTextId(std::string_view originalTextId) const;
    std::map<std::string, std::string> GetTextIdToGuidMapping() const;

    template <class Kind>
    std::vector<Kind*> NodesOf() const {
        std::vector<Kind*> found;
        for (const auto& node : nodes) {
            if (auto* match = dynamic_cast<Kind*>(node.get())) found.push_back(match);
        }
        return found;
    }

    void AddNode(std::shared_ptr<BaseNode> node);
    void RemoveNode(const BaseNode* node);
    void ClearAllNodes();
    // Silently refuses a link that would close a cycle.
    void ConnectNodes(BaseNode* parentNode, BaseNode* childNode) const;
    static void DisconnectNodes(BaseNode* parentNode, BaseNode* childNode);
    bool WouldCreateCycle(const BaseNode& from, const BaseNode& to) const;
    // Only logs.
    void ValidateGraph() const;

    std::string graphName = "新建图表";
    std::string description;  // On the title card, in saves and in the gallery.
    std::string dialogueText;
    Ref<Picture> graphSprite;

private:
    struct EndingPicture {
        void Describe(Fields& fields);

        std::string line;
        Ref<Picture> picture;
    };

    bool HasPathTo(const BaseNode& from, const std::string& targetId, std::set<std::string>& visited) const;
    int CountBrokenLinks(const BaseNode& node, const std::vector<std::string>& ids, std::string_view kind) const;
    void ApplyLineOverrides() const;

    // A file of assets/stories, and what its syntax cannot say, by line id.
    std::string script;
    std::vector<std::string> musicLines;  // Each plays its clip as the music, or without one stops the music.
    std::vector<EndingPicture> endingImages;

    std::vector<std::shared_ptr<BaseNode>> nodes;
};

}  // namespace afterhours
