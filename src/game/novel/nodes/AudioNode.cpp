/*
 * Runs one AudioCommand as a story step: an optional delay, then either a music command or a
 * one-shot sound, and then the node's completion. The two handlers return early with a warning
 * when the MusicManager is absent, so a missing manager costs the sound but never holds up the
 * story.
 */
#include "game/novel/nodes/AudioNode.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "game/story/MusicManager.h"

namespace afterhours {
namespace {

std::string Describe(const AudioCommand& command) {
    using enum MusicControlType;
    // Commands such as pausing or stopping need no clip, so an unset one gives an empty name here
    // instead of being dereferenced.
    const std::string clip = command.audioClip ? command.audioClip->Name() : "";
    switch (command.musicControlType) {
        case AddToPlaylist: return "添加音轨到播放列表: " + clip;
        case PlaySingle: return "单独播放音轨: " + clip;
        case PlaySpecificTrack: return Format("播放指定音轨: {0}", command.trackIndex);
        case NextTrack: return "切换到下一首";
        case PreviousTrack: return "切换到上一首";
        case PauseMusic: return "暂停音乐";
        case ResumeMusic: return "恢复音乐";
        case StopMusic: return "停止音乐";
        case SetVolume: return Format("设置音乐音量: {0:P0}", command.volume);
        case ToggleShuffle: return command.enableShuffle ? "开启随机播放" : "关闭随机播放";
    }
    // Reached only by a value outside the listed enumerators, since each case above returns.
    return {};
}

}  // namespace

Routine AudioNode::ExecuteNode() {
    Log::Info("<color=magenta>[音效节点]</color> 开始执行音效节点: {0}", nodeName);
    // A delay of zero or less starts the sound at once, without suspending the routine.
    if (command.delayBeforePlay > 0) {
        Log::Info("<color=magenta>[音效节点]</color> 延迟 {0} 秒后执行", command.delayBeforePlay);
        co_await Seconds(command.delayBeforePlay);
    }
    if (command.controlMusic) {
        HandleMusicControl();
    } else {
        PlayAudioEffect();
    }
    Log::Info("<color=green>[音效节点]</color> 音效节点执行完成: {0}", nodeName);
    OnNodeComplete();
}

// The clip is checked first because both the play call and the log line, which reads its name,
// depend on it.
void AudioNode::PlayAudioEffect() const {
    if (!command.audioClip) return Log::Warning("<color=yellow>[音效节点]</color> 音频剪辑未设置，跳过播放");
    if (!MusicManager::Instance)
        return Log::Warning("<color=yellow>[音效节点]</color> 未找到MusicManager，跳过音效播放");
    MusicManager::Instance->PlayOneShot(command.audioClip, command.volume);
    Log::Info("<color=green>[音效节点]</color> 播放音效: {0} (设定音量: {1:P0})", command.audioClip->Name(),
              command.volume);
}

void AudioNode::HandleMusicControl() const {
    if (!MusicManager::Instance)
        return Log::Warning("<color=yellow>[音效节点]</color> 未找到MusicManager，跳过音乐控制");
    command.ControlMusic(*MusicManager::Instance);
    Log::Info("<color=magenta>[音效节点]</color> {0}", Describe(command));
}

std::string AudioNode::DefaultName() const {
    return command.audioClip ? "音效-" + command.audioClip->Name() : "音效节点";
}

}  // namespace afterhours
