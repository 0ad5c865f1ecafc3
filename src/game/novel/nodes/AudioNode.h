#pragma once

#include "game/novel/graph/BaseNode.h"
#include "game/story/music/AudioCommand.h"

namespace afterhours {

// Plays a sound or steers the music, and goes on without waiting for either.
class AudioNode final : public BaseNode {
public:
    Routine ExecuteNode() override;
    Color GetNodeColor() const override { return command.controlMusic ? Color{0.7f, 1, 1} : Color{1, 0.7f, 1}; }

    AudioCommand command;

private:
    std::string DefaultName() const override;
    void SetDefaultAutoProgress() override { autoProgress = true; }
    void PlayAudioEffect() const;
    void HandleMusicControl() const;
};

}  // namespace afterhours
