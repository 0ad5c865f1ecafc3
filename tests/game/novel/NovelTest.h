#pragma once

#include "engine/core/Service.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/ui/Label.h"
#include "game/novel/DialogueManager.h"
#include "game/novel/SaveSystem.h"
#include "game/novel/StoryManager.h"
#include "game/novel/UIManager.h"
#include "game/novel/graph/NodeGraph.h"
#include "game/novel/screens/NovelDialogueScreen.h"
#include "game/story/BoolVariableManager.h"
#include "support/GameTest.h"

namespace afterhours {

// The visual novel at its main menu.
class NovelTest : public GameTest {
protected:
    using UIState = UIManager::UIState;

    void SetUp() override { Play("include common/novel-menu.play"); }

    static UIManager& Screens() { return *UIManager::Instance; }
    static StoryManager& Story() { return *StoryManager::Instance; }
    static SaveSystem& Saves() { return *SaveSystem::Instance; }
    static BoolVariableManager& Flags() { return *BoolVariableManager::Shipped(); }
    static void SetAuto(bool enabled) { UIManager::Find<NovelDialogueScreen>()->SetAutoDialogueEnabled(enabled); }
    // The script id of the line that the story stands at.
    static std::string Line() { return Story().CurrentNode() ? Story().CurrentNode()->originalTextId : ""; }

    NodeGraph& Generate(std::string script) {
        NodeGraph& graph = *graphs.emplace_back(std::make_unique<NodeGraph>());
        graph.SetName(Format("chapter{0}", graphs.size()));
        graph.dialogueText = std::move(script);
        graph.GenerateDialogueNodes();
        return graph;
    }

    // Plays these chapters in place of the shipped ones, from the moment the first title card has gone.
    void Begin(const std::vector<std::string>& scripts) {
        Story().ClearAllGraphs();
        for (const std::string& script : scripts) Story().AddGraph(&Generate(script));
        Play("tap \"开始故事\"\nsee log \"第一个图表转场完成\"");
    }

private:
    std::vector<std::unique_ptr<NodeGraph>> graphs;
};

}  // namespace afterhours
