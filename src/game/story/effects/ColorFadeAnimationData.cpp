/*
 * Fades chosen parts of the dialogue box to one colour, holds it there and fades back.
 * ExecuteAnimation stores the current colours and starts Fade as a routine on the box's host; Fade
 * makes its changes through Blend, which mixes the stored colours with the target. Stopping and
 * restoring are the same mix at 0, so the list has to be taken before any tint and kept until the
 * last restore. currentPhase follows along for outside readers.
 */
#include "game/story/effects/ColorFadeAnimationData.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/story/NovelServices.h"

namespace afterhours {
namespace {

IDialogueBox* FindBox() {
    auto* box = FindFirst<IDialogueBox>();
    if (!box) Log::Error("<color=red>[ColorFadeAnimation]</color> DialogueManager实例不存在");
    return box;
}

}  // namespace

void ColorFadeAnimationData::Describe(Fields& fields) {
    AnimationDataContainer::Describe(fields);
    fields("targetColor", targetColor)("fadeToTargetDuration", fadeToTargetDuration)("holdDuration", holdDuration);
    fields("fadeBackDuration", fadeBackDuration)("affectSpeakerText", affectSpeakerText);
    fields("affectDialogueText", affectDialogueText)("affectCharacterImage", affectCharacterImage);
    fields("affectDialoguePanel", affectDialoguePanel);
}

void ColorFadeAnimationData::ExecuteAnimation(Callback onComplete) {
    IDialogueBox* box = FindBox();
    // Without a box the run counts as done at once, so a waiting caller goes on.
    if (!box) return Notify(onComplete);
    // Stopping writes the original colours back before StoreOriginalColors reads them; without it
    // a half-faded colour would be stored as the original.
    if (animationCoroutine) {
        Log::Warning("<color=yellow>[ColorFadeAnimation]</color> 动画已在进行中，停止当前动画");
        StopAnimation();
    }
    Log::Info("<color=green>[ColorFadeAnimation]</color> 开始执行颜色渐变动画: {0}", animationName);
    StoreOriginalColors(*box);
    box->RoutineHost().RestartRoutine(animationCoroutine, Fade(std::move(onComplete)));
}

Routine ColorFadeAnimationData::Fade(Callback onComplete) {
    currentPhase = AnimationPhase::FadingToTarget;
    Log::Info("<color=cyan>[ColorFadeAnimation]</color> 阶段1: 渐变到目标颜色 ({0})，时长: {1}秒",
              targetColor.HexRgba(), fadeToTargetDuration);
    co_await Animate(fadeToTargetDuration, [this](float t) { Blend(t); });
    Log::Info("<color=green>[ColorFadeAnimation]</color> 已渐变到目标颜色，触发回调");
    // Fires at full tint, before the hold.
    Notify(fadeToBlackCallback);
    // A hold of zero or less skips the Holding phase altogether.
    if (holdDuration > 0) {
        currentPhase = AnimationPhase::Holding;
        Log::Info("<color=cyan>[ColorFadeAnimation]</color> 阶段2: 保持目标颜色，时长: {0}秒", holdDuration);
        co_await Seconds(holdDuration);
    }
    currentPhase = AnimationPhase::FadingBack;
    Log::Info("<color=cyan>[ColorFadeAnimation]</color> 阶段3: 恢复原始颜色，时长: {0}秒", fadeBackDuration);
    // The same mix run backwards: at t = 0.25 the target's share is 0.75.
    co_await Animate(fadeBackDuration, [this](float t) { Blend(1 - t); });
    currentPhase = AnimationPhase::Completed;
    Log::Info("<color=green>[ColorFadeAnimation]</color> 颜色渐变动画完成");
    // Cleared before notifying, so that a run started from the callback isn't taken for one that
    // overlaps.
    animationCoroutine = {};
    Notify(onComplete);
}

void ColorFadeAnimationData::StoreOriginalColors(const IDialogueBox& box) {
    originalColors.clear();
    Log::Info("<color=green>[ColorFadeAnimation]</color> 原始颜色已存储");
    const auto store = [this](bool affected, Graphic* graphic, const char* logLine) {
        // Parts that are switched off or absent stay out of the list, so Blend leaves them alone.
        if (!affected || !graphic) return;
        originalColors.push_back({graphic, graphic->color});
        Log::Info(logLine, graphic->color.HexRgba());
    };
    const IDialogueBox::Widgets widgets = box.TintableWidgets();
    store(affectSpeakerText, widgets.speakerNameText, "  说话者文本: {0}");
    store(affectDialogueText, widgets.dialogueText, "  对话文本: {0}");
    store(affectCharacterImage, widgets.characterImage, "  角色图像: {0}");
    // The panel's colour sits on its Image, so that is what gets stored.
    store(affectDialoguePanel, widgets.dialoguePanel ? widgets.dialoguePanel->Get<Image>() : nullptr,
          "  对话面板: {0}");
}

void ColorFadeAnimationData::Blend(float t) const {
    for (const auto& [graphic, color] : originalColors) {
        // With an original channel of 1, a target of 0 and t = 0.25 the result is 0.75.
        if (graphic) graphic->color = color * (1 - t) + targetColor * t;
    }
}

void ColorFadeAnimationData::StopAnimation() {
    // The routine must end first, or its next step would tint the graphics again.
    animationCoroutine.Stop();
    currentPhase = AnimationPhase::Idle;
    Blend(0);
    Log::Info("<color=orange>[ColorFadeAnimation]</color> 动画已停止并恢复原始颜色");
}

void ColorFadeAnimationData::PauseAnimation() {
    if (animationCoroutine) Log::Info("<color=yellow>[ColorFadeAnimation]</color> 动画暂停功能需要自定义实现");
}

void ColorFadeAnimationData::ResumeAnimation() {
    Log::Info("<color=yellow>[ColorFadeAnimation]</color> 动画恢复功能需要自定义实现");
}

void ColorFadeAnimationData::ResetAnimation() {
    StopAnimation();
    fadeToBlackCallback = nullptr;
    // Emptied only after StopAnimation, which needs the colours to restore them.
    originalColors.clear();
    Log::Info("<color=cyan>[ColorFadeAnimation]</color> 动画已重置到初始状态");
}

void ColorFadeAnimationData::SetToTargetColorImmediately() {
    const IDialogueBox* box = FindBox();
    if (!box) return;
    StoreOriginalColors(*box);
    Blend(1);
    // No hold time is counted here; RestoreOriginalColorImmediately or StopAnimation takes the
    // tint off.
    currentPhase = AnimationPhase::Holding;
    Log::Info("<color=green>[ColorFadeAnimation]</color> 已立即设置为目标颜色");
}

void ColorFadeAnimationData::RestoreOriginalColorImmediately() {
    if (originalColors.empty()) return Log::Warning("<color=yellow>[ColorFadeAnimation]</color> 没有存储的原始颜色");
    Blend(0);
    currentPhase = AnimationPhase::Completed;
    Log::Info("<color=green>[ColorFadeAnimation]</color> 已立即恢复原始颜色");
}

}  // namespace afterhours
