#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/story/scripts/ParsedDialogueData.h"

namespace afterhours {

class BaseNode;
class BoolVariable;
class SceneObject;
class ScriptLog;
struct ChoiceOption;
enum class GameType;

// Makes the node for each line of one script, with a numbered name and the assets and flags that the line names.
// What it cannot find it notes in the log and leaves unset.
class NodeFactory {
public:
    explicit NodeFactory(ScriptLog& log) : log(log) {}

    // The template of that id in templates/novel/achievements.yaml.
    static SceneObject* FindAchievement(std::string_view id);

    // None for a kind of line that only the second game has.
    std::shared_ptr<BaseNode> CreateNodeFromData(const ParsedDialogueData& record);
    GameType InferGameTypeFromPrefabName(std::string_view name);
    GameType ParseGameType(std::string_view name);

private:
    using Record = ParsedDialogueData;
    using Node = std::shared_ptr<BaseNode>;

    int GetNextNodeNumber(const std::string& kindWord) { return ++nodeCounters[kindWord]; }
    Node CreateOfKind(const Record& record);
    Node CreateDialogueNode(const Record& record);
    Node CreateChoiceNode(const Record& record);
    Node CreateConditionNode(const Record& record);
    Node CreateGameNode(const Record& record);
    Node CreateAnimationNode(const Record& record);
    Node CreateAudioNode(const Record& record);
    Node CreateGameEndNode(const Record& record);
    Node CreateAchievementNode(const Record& record);

    template <class Kind>
    std::shared_ptr<Kind> Named(const std::string& kindWord, std::string_view preview);
    template <class Found>
    Found* Noted(Found* found, std::string_view kind, std::string_view name, std::string_view consequence = {});
    ChoiceOption CreateOption(const ChoiceOptionData& written);
    // A condition's missing flag is an error, an option's a warning; an option says nothing without the flags at all.
    BoolVariable* FindFlag(const std::string& name, std::string_view complaint, bool isCondition = false);

    ScriptLog& log;
    std::map<std::string, int> nodeCounters;
};

}  // namespace afterhours
