#pragma once

#include <string>

#include "game/story/BaseNodeComponent.h"
#include "game/story/Typewriter.h"

namespace afterhours {

// One spoken line. It holds the story until the line has been revealed and continued.
class DialogueNodeComponent final : public BaseNodeComponent {
public:
    void Describe(Fields& fields) override;
    Routine ExecuteNode() override;
    Color GetNodeColor() const override { return {0.7f, 0.9f, 1}; }

    const std::string& CharacterKey() const { return characterKey.empty() ? speakerName : characterKey; }
    void SetCharacterKey(std::string key) { characterKey = std::move(key); }

    std::string speakerName;
    std::string dialogueText;
    float typewriterSpeed = DefaultTypewriterSpeed;

private:
    std::string DefaultName() const override { return speakerName.empty() ? "对话节点" : "对话-" + speakerName; }
    void OnWaitForPlayerInteraction() override;

    std::string characterKey;
};

}  // namespace afterhours
