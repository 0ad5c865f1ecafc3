#pragma once

#include "game/novel/graph/BaseNode.h"
#include "game/story/Typewriter.h"

namespace afterhours {

class CharacterImageData;

// A spoken line. It goes on when the player or auto mode continues, never at the mere end of the typing.
class DialogueNode final : public BaseNode {
public:
    Routine ExecuteNode() override;
    Color GetNodeColor() const override { return {0.7f, 0.9f, 1}; }

    std::string speakerName;
    std::string dialogueText;
    Ref<CharacterImageData> characterImageData;  // None keeps the last picture.
    float typewriterSpeed = DefaultTypewriterSpeed;

private:
    void OnWaitForPlayerInteraction() override;
    std::string DefaultName() const override { return speakerName.empty() ? "对话节点" : "对话-" + speakerName; }
};

}  // namespace afterhours
