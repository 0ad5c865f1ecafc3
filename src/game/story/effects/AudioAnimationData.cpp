#include "game/story/effects/AudioAnimationData.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

namespace afterhours {

void AudioAnimationData::Describe(Fields& fields) {
    AnimationDataContainer::Describe(fields);
    fields("audioClip", audioClip)("volume", volume)("pitch", pitch)("loop", loop);
    fields("fadeInTime", fadeInTime)("fadeOutTime", fadeOutTime);
}

void AudioAnimationData::ExecuteAnimation(Callback onComplete) {
    if (!audioClip) {
        Log::Warning("<color=yellow>[音效动画]</color> {0} 的音频剪辑为空", animationName);
        return Notify(onComplete);
    }
    if (!audioSource) audioSource = &SceneObject::Create("AudioAnimation_" + animationName).Add<AudioSource>();
    audioSource->group = AudioGroup::SFX;
    audioSource->clip = audioClip;
    audioSource->pitch = pitch;
    audioSource->loop = loop;
    Log::Info("<color=green>[音效动画]</color> 开始播放音频: {0}", animationName);
    audioSource->RestartRoutine(playCoroutine, Play(std::move(onComplete)));
}

Routine AudioAnimationData::Play(Callback onComplete) {
    audioSource->volume = fadeInTime > 0 ? 0 : volume;
    audioSource->Play();
    co_await Animate(fadeInTime, [this](float t) { audioSource->volume = volume * t; });
    if (!loop) {
        co_await Seconds(audioClip->Length() - fadeOutTime);
        co_await Animate(fadeOutTime, [this](float t) { audioSource->volume = volume * (1 - t); });
        audioSource->Stop();
    }
    Log::Info("<color=green>[音效动画]</color> 音频播放完成: {0}", animationName);
    Notify(onComplete);
}

void AudioAnimationData::StopAnimation() {
    playCoroutine.Stop();
    if (!audioSource) return;
    if (audioSource->IsPlaying()) Log::Info("<color=orange>[音效动画]</color> 停止音频: {0}", animationName);
    audioSource->Stop();
}

void AudioAnimationData::PauseAnimation() {
    if (!audioSource || !audioSource->IsPlaying()) return;
    audioSource->Pause();
    Log::Info("<color=yellow>[音效动画]</color> 暂停音频: {0}", animationName);
}

void AudioAnimationData::ResumeAnimation() {
    if (!audioSource) return;
    audioSource->Resume();
    Log::Info("<color=cyan>[音效动画]</color> 恢复音频: {0}", animationName);
}

void AudioAnimationData::ResetAnimation() {
    StopAnimation();
    Log::Info("<color=cyan>[音效动画]</color> 重置音频: {0}", animationName);
}

}  // namespace afterhours
