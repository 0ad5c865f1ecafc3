/*
 * Builds one story node from one parsed script line. CreateNodeFromData picks a creator by the
 * record's type, then gives the result its script id, asset name and defaults. The creators name
 * the node through Named, copy the text, and turn written names into assets, flags or game types.
 * A name that cannot be found is logged and the node is still made, so only an unsupported type
 * yields null. Targets remain script ids here, and linking comes later, in
 * DialogueNodeGeneratorUtil.
 */
#include "game/novel/graph/NodeFactory.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/scene/SceneObject.h"
#include "game/badminton/GameType.h"
#include "game/novel/nodes/AchievementNode.h"
#include "game/novel/nodes/AnimationNode.h"
#include "game/novel/nodes/AudioNode.h"
#include "game/novel/nodes/ChoiceNode.h"
#include "game/novel/nodes/ConditionNode.h"
#include "game/novel/nodes/DialogueNode.h"
#include "game/novel/nodes/GameEndNode.h"
#include "game/novel/nodes/GameNode.h"
#include "game/story/BoolVariableManager.h"
#include "game/story/CharacterImageData.h"
#include "game/story/effects/AnimationDataContainer.h"
#include "game/story/scripts/ScriptLog.h"

namespace afterhours {
namespace {

// The words that name a game, in the order in which a name is searched for them.
constexpr std::pair<std::string_view, GameType> GameWords[] = {
    {"badminton", GameType::Badminton}, {"basketball", GameType::Basketball}, {"soccer", GameType::Soccer},
    {"tennis", GameType::Tennis},       {"羽毛球", GameType::Badminton},      {"篮球", GameType::Basketball},
    {"足球", GameType::Soccer},         {"网球", GameType::Tennis},
};
// A written type name tries the Chinese words first.
constexpr std::pair<std::string_view, GameType> TypeWords[] = {
    {"羽毛球", GameType::Badminton}, {"篮球", GameType::Basketball},     {"足球", GameType::Soccer},
    {"网球", GameType::Tennis},      {"badminton", GameType::Badminton}, {"basketball", GameType::Basketball},
    {"soccer", GameType::Soccer},    {"tennis", GameType::Tennis},
};

// Counts in UTF-16 units, and the dots come on top of the limit. With a length of 20, a text of 20
// units stays whole and one of 25 becomes its first 20 plus "...".
std::string Shortened(std::string_view text, int length) {
    return Utf16Length(text) > length ? Utf16Prefix(text, length) + "..." : std::string(text);
}

std::string Preview(std::string_view text) {
    constexpr int PreviewLength = 20;
    return Shortened(text, PreviewLength);
}

std::string BuildSubAssetName(std::string_view textId, std::string_view nodeName) {
    constexpr int LongestName = 80;
    // Line breaks become spaces because the result must be a single line, and trimming comes
    // before shortening so that outer blanks do not use up the limit. The limit of 80 covers the
    // node's name and not the id in front. Id 12 and the name "[对话03] Hello" give "12 [对话03]
    // Hello".
    return Format("{0} {1}", textId, Shortened(Trim(Replace(Replace(nodeName, "\r", " "), "\n", " ")), LongestName));
}

}  // namespace

SceneObject* NodeFactory::FindAchievement(std::string_view id) {
    // The id becomes part of a template path: "win" is looked up as "novel/achievements/win".
    return Assets::FindTemplate(Format("novel/achievements/{0}", id));
}

template <class Kind>
std::shared_ptr<Kind> NodeFactory::Named(const std::string& kindWord, std::string_view preview) {
    auto node = std::make_shared<Kind>();
    // The number comes from a count asked for by kind word and is padded to two digits, so number
    // 3 of the dialogue nodes starts with "[对话03]".
    node->nodeName = Format("[{0}{1:D2}] {2}", kindWord, GetNextNodeNumber(kindWord), preview);
    return node;
}

// Logs how a lookup went and returns the same pointer, null included, so that a caller can look
// up, report and assign in one expression. The consequence is appended only to the warning.
template <class Found>
Found* NodeFactory::Noted(Found* found, std::string_view kind, std::string_view name, std::string_view consequence) {
    if (found) {
        log.LogSuccess(Format("  成功分配{0}: {1}", kind, name));
    } else {
        log.LogWarning(Format("  未找到{0}: {1}{2}", kind, name, consequence));
    }
    return found;
}

std::shared_ptr<BaseNode> NodeFactory::CreateNodeFromData(const Record& record) {
    Node node = CreateOfKind(record);
    if (!node) return nullptr;
    node->originalTextId = record.nodeId;
    node->SetName(BuildSubAssetName(record.nodeId, node->nodeName));
    // The creator has already set nodeName through Named, so it is no longer the placeholder and
    // OnLoaded keeps it. What remains for OnLoaded is the kind's default for autoProgress.
    node->OnLoaded();
    // NodeId makes the GUID on first use, so from here on the node has a fixed identity that
    // others can link to.
    log.LogInfo(Format("设置子资产名称: {0}，文本ID: {1}，GUID: {2}", node->Name(), record.nodeId, node->NodeId()));
    return node;
}

NodeFactory::Node NodeFactory::CreateOfKind(const Record& record) {
    using enum Record::NodeType;
    switch (record.nodeType) {
        case Dialogue: return CreateDialogueNode(record);
        case Choice: return CreateChoiceNode(record);
        case Condition: return CreateConditionNode(record);
        case Game: return CreateGameNode(record);
        case Animation: return CreateAnimationNode(record);
        case Audio: return CreateAudioNode(record);
        case GameEnd: return CreateGameEndNode(record);
        case Achievement: return CreateAchievementNode(record);
        // A type without a case above ends up here. The null that follows tells the caller to
        // leave this record out.
        default: log.LogError(Format("不支持的节点类型: {0}，文本ID: {1}", record.nodeType, record.nodeId));
    }
    return nullptr;
}

NodeFactory::Node NodeFactory::CreateDialogueNode(const Record& record) {
    // Blank content gets a fixed label in the name, while dialogueText below keeps the content
    // exactly as written.
    auto node = Named<DialogueNode>("对话", IsBlank(record.content) ? "空对话" : Preview(record.content));
    node->speakerName = record.speaker;
    node->dialogueText = record.content;
    if (const std::string& key = record.spriteKeyword; !IsBlank(key))
        node->characterImageData =
            Noted(Assets::Find<CharacterImageData>(key), "角色图像数据", key, "，节点仍会正常创建");
    return node;
}

NodeFactory::Node NodeFactory::CreateChoiceNode(const Record& record) {
    auto node = Named<ChoiceNode>("选择", Preview(record.content));
    node->promptText = record.content;
    log.LogInfo(Format("  添加 {0} 个选项:", record.choices.size()));
    // Options keep the order of the script.
    for (const ChoiceOptionData& written : record.choices) node->choices.push_back(CreateOption(written));
    return node;
}

ChoiceOption NodeFactory::CreateOption(const ChoiceOptionData& written) {
    std::string modifiers;
    if (written.HasCondition())
        modifiers = Format("条件: {0}=={1}", written.conditionVariableName, written.conditionValue);
    // The separator appears only when a condition has been written before it, so an option that
    // just sets a variable starts without a comma.
    if (written.HasVariableToSet())
        modifiers +=
            Format("{0}设置: {1}={2}", modifiers.empty() ? "" : ", ", written.variableName, written.variableValue);
    log.LogInfo(Format("    '{0}' -> {1}{2}", written.text, written.targetNodeId,
                       modifiers.empty() ? "" : " [" + modifiers + "]"));
    ChoiceOption option;
    option.text = written.text;
    // Both fields start as the script's id. When the nodes are connected, targetSectionId is
    // replaced by the target's GUID, and the other keeps the id from the script.
    option.targetSectionId = option.targetSectionOriginTextId = written.targetNodeId;
    // An unknown name leaves a null pointer and a warning, and the option is still created. The
    // expected value is copied in either case.
    option.conditionVariable = FindFlag(written.conditionVariableName, "    找不到条件变量: ");
    option.conditionValue = written.conditionValue;
    option.variableToSet = FindFlag(written.variableName, "    找不到变量: ");
    option.valueToSet = written.variableValue;
    if (option.conditionVariable)
        log.LogInfo(Format("    显示条件: {0} == {1}", written.conditionVariableName, option.conditionValue));
    if (option.variableToSet) log.LogInfo(Format("    设置变量: {0} = {1}", written.variableName, option.valueToSet));
    return option;
}

// Returns null for an empty name without a message, since most uses are optional. For a condition
// node, isCondition turns an unknown name into an error and also reports a missing manager, which
// other callers pass over silently.
BoolVariable* NodeFactory::FindFlag(const std::string& name, std::string_view complaint, bool isCondition) {
    if (name.empty()) return nullptr;
    const BoolVariableManager* flags = BoolVariableManager::Shipped();
    if (!flags) {
        if (isCondition) log.LogWarning("  找不到BoolVariableManager");
        return nullptr;
    }
    if (BoolVariable* flag = flags->GetVariable(name)) return flag;
    const std::string missing = Format("{0}{1}", complaint, name);
    isCondition ? log.LogError(missing) : log.LogWarning(missing);
    return nullptr;
}

NodeFactory::Node NodeFactory::CreateConditionNode(const Record& record) {
    // A record without condition data is treated as a default ConditionData, so a node is made for
    // it too.
    const ConditionData test = record.conditionData.value_or(ConditionData{});
    auto node = Named<ConditionNode>("条件", "判断: " + test.variableName);
    if (BoolVariable* flag = FindFlag(test.variableName, "  找不到变量: ", true)) {
        // Only a flag that was found is bound. Otherwise the list of conditions stays empty. The
        // two branches are not set here: they are linked from the record once all nodes exist.
        node->conditions.push_back({flag, test.expectedValue});
        log.LogSuccess(Format("  绑定变量: {0} 期望值: {1}", test.variableName, test.expectedValue));
    }
    return node;
}

NodeFactory::Node NodeFactory::CreateGameNode(const Record& record) {
    auto node = Named<GameNode>("游戏", Preview(record.content));
    // A written type name takes precedence, and the prefab's name is only a hint used without one.
    // If both are missing, the node keeps the default of its own class.
    if (!record.gameTypeName.empty()) {
        node->gameType = ParseGameType(record.gameTypeName);
        log.LogSuccess(Format("  成功设置游戏类型: {0}", node->gameType));
    } else if (!record.gamePrefabName.empty()) {
        node->gameType = InferGameTypeFromPrefabName(record.gamePrefabName);
        log.LogInfo(Format("  从预制体名称推断游戏类型: {0} -> {1}", record.gamePrefabName, node->gameType));
    } else {
        log.LogWarning(Format("  未指定游戏类型，使用默认值: {0}", node->gameType));
    }
    return node;
}

GameType NodeFactory::InferGameTypeFromPrefabName(std::string_view name) {
    // The first word in the table that occurs anywhere in the name wins, whatever its place in the
    // name. "TennisSoccer" gives Soccer, because soccer stands before tennis in the table.
    for (const auto& [word, type] : GameWords) {
        if (ContainsIgnoringCase(name, word)) return type;
    }
    log.LogWarning(Format("    无法从预制体名称推断游戏类型: {0}，使用默认值 Badminton", name));
    return GameType::Badminton;
}

// HardBadMinton has no word of its own: only its name or its number reach it.
GameType NodeFactory::ParseGameType(std::string_view name) {
    // Tries numbers from 0 up to the first undefined one, so the enum's values must follow each
    // other without a gap. A value after a gap would not be found by name or by number.
    for (int number = 0; IsDefined(static_cast<GameType>(number)); ++number) {
        const auto type = static_cast<GameType>(number);
        if (EqualsIgnoringCase(name, EnumName(type)) || ParseInt(name) == number) return type;
    }
    // Whole words are tried over the entire table before any partial match, so an exact name
    // cannot lose to an earlier entry that merely overlaps with it.
    for (const auto& [word, type] : TypeWords) {
        if (EqualsIgnoringCase(name, word)) return type;
    }
    for (const auto& [word, type] : TypeWords) {
        // Matches in both directions. "网球赛" contains "网球" and gives Tennis, while "ball" lies
        // within "basketball" and gives Basketball. A short text takes the first entry that fits:
        // "球" gives Badminton, since "羽毛球" heads the table.
        if (!ContainsIgnoringCase(name, word) && !ContainsIgnoringCase(word, name)) continue;
        log.LogInfo(Format("    模糊匹配游戏类型: {0} -> {1}", name, type));
        return type;
    }
    log.LogWarning(Format("    无法解析游戏类型: {0}，使用默认值 Badminton", name));
    return GameType::Badminton;
}

NodeFactory::Node NodeFactory::CreateAnimationNode(const Record& record) {
    auto node = Named<AnimationNode>("动画", Preview(record.content));
    // An empty name is passed over without a message. A name that matches no asset brings a
    // warning and leaves the node without animation data.
    if (const std::string& name = record.animationDataName; !name.empty())
        node->animationData = Noted(Assets::Find<AnimationDataContainer>(name), "动画数据容器", name);
    return node;
}

NodeFactory::Node NodeFactory::CreateAudioNode(const Record& record) {
    auto node = Named<AudioNode>("音频", Preview(record.content));
    if (const std::string& name = record.audioClipName; !name.empty())
        node->command.audioClip = Noted(Assets::Find<AudioClip>(name), "音频剪辑", name);
    return node;
}

NodeFactory::Node NodeFactory::CreateGameEndNode(const Record& record) {
    auto node = Named<GameEndNode>("结束", Preview(record.content));
    node->endingDescription = record.content;
    // For this kind, gamePrefabName names the template of the ending itself. In CreateGameNode the
    // same field only helps to guess the type of game.
    if (const std::string& name = record.gamePrefabName; !name.empty())
        node->SetEndingPrefab(Noted(Assets::FindTemplate(name), "结束预制体", name));
    return node;
}

NodeFactory::Node NodeFactory::CreateAchievementNode(const Record& record) {
    auto node = Named<AchievementNode>("成就", Preview(record.content));
    node->description = record.content;
    if (!record.achievementIds.empty()) log.LogInfo(Format("  处理 {0} 个成就:", record.achievementIds.size()));
    for (const std::string& id : record.achievementIds) {
        // Unknown ids are reported and skipped, so the node never holds a null entry. Three ids
        // with one unknown give two objects, and indexes into the two lists need not match.
        if (SceneObject* achievement = Noted(FindAchievement(id), "成就", id))
            node->achievementObjects.emplace_back(achievement);
    }
    return node;
}

}  // namespace afterhours
