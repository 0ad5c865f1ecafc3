// How a NodeGraph gets its nodes from a script.
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/novel/graph/DialogueNodeGeneratorUtil.h"
#include "game/novel/graph/NodeFactory.h"
#include "game/novel/graph/NodeGraph.h"
#include "game/novel/nodes/AudioNode.h"
#include "game/novel/nodes/ChoiceNode.h"
#include "game/novel/nodes/ConditionNode.h"
#include "game/novel/nodes/DialogueNode.h"
#include "game/novel/nodes/GameEndNode.h"
#include "game/novel/nodes/GameNode.h"
#include "game/story/CharacterImageData.h"
#include "game/story/scripts/DialogueTextParserUtil.h"
#include "game/story/scripts/StoryScript.h"

namespace afterhours {
namespace {

// Reads the script, then looks up each achievement id and each named ending's template. A name
// that is not found is reported against its source line, and the loop drops no line for it.
StoryScript ReadChecked(std::string_view name) {
    const auto hasPicture = [](const std::string& key) { return Assets::Find<CharacterImageData>(key) != nullptr; };
    StoryScript script = StoryScript::Read(name, ScriptSyntax::Novel, hasPicture);
    for (const ParsedDialogueData& line : script.lines) {
        for (const std::string& id : line.achievementIds) {
            if (!NodeFactory::FindAchievement(id))
                script.Report(line.sourceLine, Format("there is no achievement '{0}'", id));
        }
        // An ending may go without a template, so an empty name is not reported.
        const bool namesEnding = line.nodeType == ParsedDialogueData::NodeType::GameEnd && !line.gamePrefabName.empty();
        if (namesEnding && !Assets::FindTemplate(line.gamePrefabName))
            script.Report(line.sourceLine, Format("there is no template '{0}'", line.gamePrefabName));
    }
    return script;
}

// Null if no node has the id or if that node is of another kind. Both cases log the same error
// here, so a caller only has to skip the null.
template <class Kind>
Kind* FindLine(const NodeGraph& graph, const std::string& id) {
    auto* node = dynamic_cast<Kind*>(graph.GetNodeByOriginalTextId(id));
    if (!node)
        Log::Error("The chapter {0} names the line '{1}', but its script has no such {2}", graph.Name(), id,
                   BareName(typeid(Kind)));
    return node;
}

}  // namespace

// A graph that already has nodes is left as it is. Problems in the script are logged but do not
// stop the generation, and the overrides come last because they look up the finished nodes by text
// id.
void NodeGraph::Prepare() {
    if (script.empty() || !nodes.empty()) return;
    const StoryScript read = ReadChecked(script);
    for (const std::string& problem : read.problems) Log::Error(problem);
    dialogueText = read.text;
    DialogueNodeGeneratorUtil::GenerateNodesForGraph(*this, read.lines);
    ApplyLineOverrides();
}

// Const although it changes nodes: the graph holds them through pointers, and its own list stays
// the same. An id that finds no node is skipped, and the rest still apply.
void NodeGraph::ApplyLineOverrides() const {
    for (const std::string& line : musicLines) {
        auto* node = FindLine<AudioNode>(*this, line);
        if (!node) continue;
        node->command.controlMusic = true;
        node->command.musicControlType =
            node->command.audioClip ? MusicControlType::PlaySingle : MusicControlType::StopMusic;
    }
    for (const auto& [line, picture] : endingImages) {
        if (auto* node = FindLine<GameEndNode>(*this, line)) node->endingImage = picture;
    }
}

void NodeGraph::GenerateDialogueNodes() {
    if (IsBlank(dialogueText)) return Log::Warning("对话文本为空，无法生成节点！");
    // Blank text has returned before this and so keeps the old nodes. Text that yields no records
    // leaves the graph empty.
    ClearAllNodes();
    const auto records = DialogueTextParserUtil().ParseText(dialogueText);
    if (records.empty()) return Log::Warning("未能解析到有效的节点，请检查文本格式！");
    // Prepare has no such catch, so there an exception from the generator reaches the caller.
    try {
        DialogueNodeGeneratorUtil::GenerateNodesForGraph(*this, records);
    } catch (const std::exception& error) {
        return Log::Error("生成节点时发生错误: {0}", error.what());
    }
    Log::Info("成功生成 {0} 个节点！", nodes.size());
    Log::Info("包含 {0} 个对话节点，{1} 个选择节点，{2} 个条件节点，{3} 个游戏节点", NodesOf<DialogueNode>().size(),
              NodesOf<ChoiceNode>().size(), NodesOf<ConditionNode>().size(), NodesOf<GameNode>().size());
}

}  // namespace afterhours
