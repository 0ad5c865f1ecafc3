#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/story/BaseNodeComponent.h"
#include "game/story/PictureKeys.h"

namespace afterhours {

class CharacterPortrait;
class NewAchievementItem;

// A story of the second game, kept as a template of which NewStoryManager plays a copy. The graph only answers
// questions: which node starts, which one an id names, which leads into the next choice, which portrait shows.
//
// A copy grows its portrait layers from `pictures`, and its nodes from assets/stories/<script>.txt:
//     NodeGraphComponent: {graphName: 抵达酒店, script: hotel-arrival, pictures: {大堂: story/hotel/lobby}}
class NodeGraphComponent : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    // Also makes the graph-start achievement attempt.
    virtual BaseNodeComponent* GetStartNode();
    // The node that leads into the next choice; none if no choice lies ahead.
    virtual BaseNodeComponent* TryPrepareSkipToNextChoice(BaseNodeComponent* fromNode);

    const BaseNodeComponent::Nodes& AllNodes() const { return registeredNodes; }
    void AddNode(BaseNodeComponent* node);
    void RemoveNode(BaseNodeComponent* node);
    void ClearNodes();
    void CleanupMissingNodes();
    // The first look-up builds the maps; a node added after that is found only once they are built again.
    void BuildLookupMaps();
    BaseNodeComponent* GetNodeById(std::string_view nodeId);
    BaseNodeComponent* GetNodeByOriginalTextId(std::string_view originalTextId);

    const std::vector<Ref<CharacterPortrait>>& AllPortraits() const { return characterPortraits; }
    void AddPortrait(CharacterPortrait* portrait);
    // Hides every other portrait.
    void ShowCharacter(std::string_view key);
    void HideAllCharacters() { ShowCharacter(""); }

    void NotifyGraphStarted() { TryUnlockConfiguredAchievement(); }
    // True if it was unlocked just now.
    bool TryUnlockConfiguredAchievement();

    std::string graphName;
    std::string description;   // The title card's text.
    Ref<Picture> cardPicture;  // Behind that text, in place of the card's own night sky.
    Ref<Picture> graphSprite;  // The save slot's picture.
    std::string script;
    PictureKeys pictures;
    std::string dialogueText;  // The script's text, once the nodes have been generated from it.
    bool unlockAchievementOnGraphStart = false;
    Ref<NewAchievementItem> achievementOnGraphStart;
    bool logAchievementTrigger = true;

private:
    using NodeMap = std::map<std::string, Ref<BaseNodeComponent>, std::less<>>;

    BaseNodeComponent* LookUp(const std::optional<NodeMap>& map, std::string_view key);
    CharacterPortrait* FindPortrait(std::string_view key) const;
    void LogAchievement(bool unlockedNow, bool unlockedBefore) const;

    BaseNodeComponent::Nodes registeredNodes;
    std::vector<Ref<CharacterPortrait>> characterPortraits;
    std::optional<NodeMap> nodeIdMap;
    std::optional<NodeMap> originalTextIdMap;
};

}  // namespace afterhours
