/*
 * Boots the game into the dialogue scene and gives story tests the means to build a graph, play it
 * and count its endings. A test makes a graph template, with or without script text, hands it to
 * the story manager, and afterwards reads the counter that the finish callback raises.
 */
#pragma once

#include <string>

#include "engine/core/Service.h"
#include "engine/render/Picture.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/Transform.h"
#include "game/story/DialogueUIManager.h"
#include "game/story/NewStoryManager.h"
#include "game/story/NodeGraphComponent.h"
#include "support/GameTest.h"

namespace afterhours {

// The booted game with nothing on screen but the dialogue scene.
class StoryTest : public GameTest {
protected:
    void SetUp() override {
        player.Wait(3);
        Scenes::Load("DialogueScene", LoadMode::Single);
        player.Wait(1);
    }

    static NewStoryManager& Runtime() { return *NewStoryManager::Instance; }
    static DialogueUIManager& Screen() { return *DialogueUIManager::Instance; }

    // A graph template in which "我" and "旁白" have pictures.
    template <class Graph = NodeGraphComponent>
    static Graph& NewGraph(const std::string& script = {}) {
        auto& graph = SceneObject::CreateTemplate("Story").Add<Graph>();
        graph.GetTransform().StretchToParent();
        graph.pictures["我"] = Assets::Find<Picture>("cast/player");
        graph.pictures["旁白"] = Assets::Find<Picture>("story/hotel/front");
        if (script.empty()) return graph;
        // The script name and the path of the override belong together: change one alone and the
        // graph no longer finds this text.
        graph.script = "test";
        Service<AssetLibrary>().Override("stories/test.txt", script);
        return graph;
    }

    // Without a title card.
    void Start(NodeGraphComponent& graph) {
        Runtime().PlayGraph(&graph, "", false, [this] {
            ++ends;
            Screen().ShowDialoguePanel(false);
        });
    }
    // Counts like the callback in Start, but leaves the dialogue panel as it is. It holds a bare
    // pointer to the fixture, so it must not be called after the test has ended.
    Callback CountEnd() {
        return [this] { ++ends; };
    }

    int ends = 0;
};

}  // namespace afterhours
