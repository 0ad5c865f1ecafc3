#pragma once

#include <string>

#include "game/story/BaseNodeComponent.h"
#include "game/story/music/AudioCommand.h"

namespace afterhours {

// Plays a sound or acts on the music, and moves on without waiting for either.
class AudioNodeComponent final : public BaseNodeComponent {
public:
    void Describe(Fields& fields) override;
    Routine ExecuteNode() override;
    Color GetNodeColor() const override { return command.controlMusic ? Color{0.7f, 1, 1} : Color{1, 0.7f, 1}; }

    void HandleMusicControl() const;
    void PlayAudioEffect() const;

    AudioCommand command;
    std::string audioDescription;
    std::string audioClipName;  // As the script names it; only the command's clip is played.

private:
    std::string DefaultName() const override;
    void SetDefaultAutoProgress() override { autoProgress = true; }
};

}  // namespace afterhours
