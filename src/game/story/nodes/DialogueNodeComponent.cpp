/*
 * Shows the speaking character, plays the line on the dialogue screen and then moves to the next
 * node. The wait lies in PlayLine, which the node awaits. A missing screen is logged and passed
 * over, so the story goes on without it.
 */
#include "game/story/nodes/DialogueNodeComponent.h"

#include "engine/core/Log.h"
#include "game/story/DialogueUIManager.h"
#include "game/story/NodeGraphComponent.h"

namespace afterhours {

void DialogueNodeComponent::Describe(Fields& fields) {
    BaseNodeComponent::Describe(fields);
    fields("speakerName", speakerName)("dialogueText", dialogueText)("typewriterSpeed", typewriterSpeed);
    fields("characterKey", characterKey);
}

Routine DialogueNodeComponent::ExecuteNode() {
    Log::Info("<color=green>[DialogueNodeComponent]</color> 执行对话节点: {0}", nodeName);
    // Comes before the line so that the character is requested before the text starts; the key
    // falls back to the speaker's name.
    if (NodeGraphComponent* graph = ParentGraph()) graph->ShowCharacter(CharacterKey());
    DialogueUIManager* screen = DialogueUIManager::Instance;
    if (!screen) {
        Log::Error("<color=red>[DialogueNodeComponent]</color> 找不到 DialogueUIManager 实例");
    } else if (dialogueText.empty()) {
        // With no text there is nothing to await, so the node sets the speaker and moves on at
        // once.
        screen->SetSpeaker(speakerName);
    } else {
        co_await screen->PlayLine(speakerName, dialogueText, typewriterSpeed);
    }
    ProgressToNextNode();
}

void DialogueNodeComponent::OnWaitForPlayerInteraction() {
    if (!DialogueUIManager::Instance) return;
    DialogueUIManager::Instance->SetDialogueInteractionListener(WhileAlive([this] { ProgressToNextNode(); }));
}

}  // namespace afterhours
