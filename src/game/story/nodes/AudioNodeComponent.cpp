/*
 * Carries out one AudioCommand after its delay, as either a music action or a one-shot sound, and
 * then completes the node. Both routes go to the shared MusicManager. A missing manager or clip
 * does not stop the node from completing.
 */
#include "game/story/nodes/AudioNodeComponent.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "game/story/MusicManager.h"

namespace afterhours {

void AudioNodeComponent::Describe(Fields& fields) {
    BaseNodeComponent::Describe(fields);
    command.Describe(fields);
    fields("audioDescription", audioDescription)("audioClipName", audioClipName);
}

Routine AudioNodeComponent::ExecuteNode() {
    Log::Info("<color=magenta>[AudioNodeComponent]</color> 执行音频节点: {0}", nodeName);
    // The delay comes before the branch, so it holds back music actions as well as sounds.
    if (command.delayBeforePlay > 0) co_await Seconds(command.delayBeforePlay);
    if (command.controlMusic) {
        HandleMusicControl();
    } else {
        PlayAudioEffect();
    }
    OnNodeComplete();
}

void AudioNodeComponent::HandleMusicControl() const {
    if (!MusicManager::Instance) return Log::Warning("<color=yellow>[AudioNodeComponent]</color> 未找到MusicManager");
    command.ControlMusic(*MusicManager::Instance);
}

void AudioNodeComponent::PlayAudioEffect() const {
    if (!command.audioClip) return Log::Warning("<color=yellow>[AudioNodeComponent]</color> 音频剪辑未设置");
    if (MusicManager::Instance) MusicManager::Instance->PlayOneShot(command.audioClip, command.volume);
    Log::Info("<color=green>[AudioNodeComponent]</color> 播放音效: {0}", command.audioClip->Name());
}

std::string AudioNodeComponent::DefaultName() const {
    // The clip's own name goes into the default, so that sound nodes can be told apart.
    return command.audioClip ? "音效-" + command.audioClip->Name() : "音效节点";
}

}  // namespace afterhours
