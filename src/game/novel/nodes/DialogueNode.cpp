/*
 * Shows a line through the DialogueManager and then moves the story on.
 */
#include "game/novel/nodes/DialogueNode.h"

#include "engine/core/Log.h"
#include "game/novel/DialogueManager.h"
#include "game/novel/UIManager.h"
#include "game/novel/screens/NovelDialogueScreen.h"

namespace afterhours {

Routine DialogueNode::ExecuteNode() {
    Log::Info("<color=green>[DialogueNode]</color> 开始执行对话节点: {0}", nodeName);
    DialogueManager* box = DialogueManager::Instance;
    if (!box) {
        Log::Error("<color=red>[DialogueNode]</color> 找不到DialogueManager实例");
        co_return GoToNext();
    }
    box->SetSpeaker(speakerName, characterImageData);
    if (!dialogueText.empty()) {
        // StartTypewriter may finish before the player continues, so the routine also waits for
        // this completion, which the signal passed below fulfils.
        const Completion continued;
        const Callback signal = continued.Signal();
        co_await box->StartTypewriter(dialogueText, typewriterSpeed, signal);
        co_await continued;
    }
    GoToNext();
}

void DialogueNode::OnWaitForPlayerInteraction() {
    // WhileAlive wraps the callback because it captures this node, and the screen may hold it
    // longer.
    if (auto* screen = UIManager::Find<NovelDialogueScreen>())
        screen->SetDialogueInteractionListener(WhileAlive([this] { GoToNext(); }));
}

}  // namespace afterhours
