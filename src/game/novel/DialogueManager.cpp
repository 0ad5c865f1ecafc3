/*
 * Shows a speaker, types a line and then holds its callback until the line is continued. A line
 * runs from StartTypewriter through TypewriterEffect to OnLineTyped, which leaves it paused, waits
 * for a tap or starts the countdown; tap and countdown both end in TriggerDialogueContinue. The
 * state they share is the stored callback, the pause flag, the typing routine and the countdown. A
 * pause keeps the callback so that a later resume can pick the line up again, while DropLine
 * throws it away.
 */
#include "game/novel/DialogueManager.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/Picture.h"
#include "engine/ui/IfPresent.h"
#include "engine/ui/Image.h"
#include "game/novel/UIManager.h"
#include "game/novel/screens/NovelDialogueScreen.h"
#include "game/story/CharacterImageData.h"
#include "game/story/Typewriter.h"

namespace afterhours {
namespace {

// Looked up afresh on each call and may be null, so callers test it before use.
NovelDialogueScreen* DialogueScreen() {
    return UIManager::Find<NovelDialogueScreen>();
}

// Does nothing for a missing or already active widget, so the log shows real changes and not every
// call.
void Activate(ObjectOf widget, std::string_view logLine) {
    if (!widget || widget->IsActiveSelf()) return;
    widget->SetActive(true);
    Log::Info("<color=green>[DialogueManager]</color> {0}", logLine);
}

}  // namespace

bool DialogueManager::IsAutoDialogueEnabled() {
    return DialogueScreen() && DialogueScreen()->IsAutoDialogueEnabled();
}

void DialogueManager::Describe(Fields& fields) {
    fields("speakerNameText", speakerNameText)("dialogueText", dialogueText)("characterImage", portrait.characterImage);
    fields("dialoguePanel", dialoguePanel)("typingPanel", typingPanel);
    countdown.Describe(fields);
    fields.Action("TestAutoDialogue", TestAutoDialogue);
    // One action toggles both ways: a paused box resumes with no additional delay, any other is
    // paused.
    fields.Action("TestPauseResume", [this] { isAutoDialoguePaused ? ResumeAutoDialogue(0) : PauseAutoDialogue(); });
    fields.Action("DebugAutoDialogueState", [this] { DebugAutoDialogueState(); });
}

IDialogueBox::Widgets DialogueManager::TintableWidgets() const {
    return {speakerNameText, dialogueText, portrait.characterImage, dialoguePanel};
}

void DialogueManager::SetSpeaker(const std::string& speakerName, const CharacterImageData* imageData) {
    ShowDialoguePanel(!speakerName.empty());
    // An empty name stops here: the name text and the portrait keep what they last showed, since
    // the box around them is hidden.
    if (speakerName.empty()) {
        ShowTypingPanel(false);
        return UpdateDebugInfo("执行SetSpeaker: 空 | 隐藏对话框");
    }
    // Kept apart from the label because TypewriterEffect needs it for the history once the line
    // has been typed.
    currentSpeakerForHistory = speakerName;
    SetText(speakerNameText, speakerName);
    portrait.Show(imageData);
    const Picture* picture = imageData ? imageData->characterSprite.Get() : nullptr;
    UpdateDebugInfo(Format("执行SetSpeaker: {0} | 显示对话框 | 设置说话者名称: {0} | {1} | SetSpeaker执行完成",
                           speakerName, picture ? "设置角色图像: " + picture->Name() : "隐藏角色图像"));
}

void DialogueManager::UpdateDebugInfo(std::string_view message) const {
    countdown.UpdateDebugInfo(message);
    Log::Info("<color=cyan>[DialogueManager Debug]</color> {0}", message);
}

void DialogueManager::ShowTypingPanel(bool show) {
    if (!typingPanel) return;
    typingPanel->SetActive(show);
    Log::Info(show ? "<color=green>[DialogueManager]</color> 显示打字效果面板"
                   : "<color=yellow>[DialogueManager]</color> 隐藏打字效果面板");
}

void DialogueManager::ShowDialoguePanel(bool show) {
    if (show) return EnsureUIComponentsActive();
    SetActive(dialoguePanel, false);
}

void DialogueManager::EnsureUIComponentsActive() {
    Activate(dialoguePanel, "激活对话面板");
    Activate(speakerNameText, "激活说话者名称文本");
    Activate(dialogueText, "激活对话文本");
    portrait.ActivateIfFilled();
}

Routine DialogueManager::StartTypewriter(std::string text, float speed, Callback onComplete) {
    EnsureUIComponentsActive();
    // A blank line has nothing to type or wait for, so its callback comes at once and it never
    // reaches the history or the countdown.
    if (IsBlank(text)) {
        SetText(dialogueText, "");
        co_return Notify(onComplete);
    }
    // The old countdown must stop before the new callback is stored. Otherwise its expiry could
    // continue the new line while that is still being typed.
    StopCountdown();
    currentAutoDialogueCallback = std::move(onComplete);
    RestartRoutine(currentTypewriterCoroutine, TypewriterEffect(std::move(text), speed));
    co_await currentTypewriterCoroutine;
}

// What follows the typing is part of it, so that a stopped line never acts on a newer one.
Routine DialogueManager::TypewriterEffect(std::string text, float speed) {
    ShowTypingPanel(true);
    co_await Typewrite(dialogueText, text, speed, Clock::Real);
    ShowTypingPanel(false);
    // Reached when the text has been typed to its end. CompleteTypewriter stops the routine
    // earlier, and then this step and the wait after it don't happen.
    if (DialogueScreen()) DialogueScreen()->history.AddToHistory(currentSpeakerForHistory, text);
    // A line started without a callback ends here, with no countdown and no tap listener.
    if (currentAutoDialogueCallback) OnLineTyped();
}

void DialogueManager::OnLineTyped() {
    // The callback stays stored, so ResumeAutoDialogue can still start the wait for this line.
    if (isAutoDialoguePaused) return Log::Info("<color=yellow>[DialogueManager]</color> 自动对话已暂停，不启动新协程");
    if (!IsAutoDialogueEnabled()) return WaitForTap();
    Log::Info("<color=green>[DialogueManager]</color> 自动对话已启用，将在 {0} 秒后继续",
              countdown.GetAutoDialogueDelay());
    StartCountdown(0);
}

void DialogueManager::WaitForTap() {
    // With no screen there is nobody to tap, so the line continues at once instead of holding up
    // the story.
    if (!DialogueScreen()) return TriggerDialogueContinue();
    DialogueScreen()->SetDialogueInteractionListener(WhileAlive([this] { TriggerDialogueContinue(); }));
}

void DialogueManager::TriggerDialogueContinue() {
    if (countdown.IsRunning()) Log::Info("<color=yellow>[DialogueManager]</color> 手动操作取消了自动对话");
    // A tap during the countdown has to cancel it, or its later expiry would continue the
    // following line too.
    StopCountdown();
    // The member is emptied before the call. The callback may start the next line, which stores
    // its own callback, and clearing afterwards would lose that one.
    Notify(std::exchange(currentAutoDialogueCallback, nullptr));
    countdown.ClearDebugInfo();
}

// Stops the typing without continuing the line: the callback remains stored, and
// TriggerDialogueContinue can still deliver it.
void DialogueManager::CompleteTypewriter() {
    currentTypewriterCoroutine.Stop();
    ShowTypingPanel(false);
}

void DialogueManager::StopAllDialogueCoroutines() {
    // Both messages depend on what is running now, so they come before the stops.
    if (IsAutoDialogueWaiting()) Log::Info("<color=yellow>[DialogueManager]</color> 已停止自动对话协程");
    if (IsTyping()) Log::Info("<color=yellow>[DialogueManager]</color> 已停止打字机协程");
    StopCountdown();
    CompleteTypewriter();
}

void DialogueManager::DropLine() {
    StopAllDialogueCoroutines();
    currentAutoDialogueCallback = nullptr;
    // A pause left over from the dropped line would make OnLineTyped hold the next one.
    isAutoDialoguePaused = false;
}

// The countdown stands still while a screen covers the story, and starts again from the whole once it has gone.
void DialogueManager::StartCountdown(float additionalDelay, bool afterGraphSwitch) {
    StopCountdown();
    Log::Info(afterGraphSwitch ? "<color=green>[DialogueManager]</color> 自动对话等待中，{0:F1}秒后继续..."
                               : "<color=green>[DialogueManager]</color> 自动对话等待中，{0}秒后继续...",
              countdown.GetAutoDialogueDelay() + additionalDelay);
    const auto onExpired = [this, afterGraphSwitch] {
        Log::Info(afterGraphSwitch ? "<color=green>[DialogueManager]</color> 自动对话触发（含NodeGraph切换延迟）"
                                   : "<color=green>[DialogueManager]</color> 自动对话触发");
        TriggerDialogueContinue();
    };
    countdown.Start(*this, additionalDelay, onExpired, afterGraphSwitch ? " (含NodeGraph切换延迟)" : "");
}

void DialogueManager::StopCountdown() {
    countdown.Stop();
}

void DialogueManager::PauseAutoDialogue() {
    StopCountdown();
    // Set even if no line is waiting, so that a line finishing during the pause is held as well.
    isAutoDialoguePaused = true;
    Log::Info("<color=yellow>[DialogueManager]</color> 自动对话已暂停（等待NodeGraph切换）");
}

void DialogueManager::ResumeAutoDialogue(float additionalDelay) {
    // Clears the flag and reads its old value in one step: a resume without a pause does nothing.
    // The flag must be down before OnAutoDialogueDisabled runs, since that refuses to wait for a
    // tap while paused.
    if (!std::exchange(isAutoDialoguePaused, false)) return;
    if (!IsAutoDialogueEnabled() || !currentAutoDialogueCallback) {
        Log::Info("<color=yellow>[DialogueManager]</color> 自动对话未恢复（条件不满足）");
        return OnAutoDialogueDisabled();
    }
    // Comes on top of the normal delay. With a delay of 2, a transition wait of 1 and an
    // additional 0.5, the line continues after 3.5 seconds.
    const float extra = countdown.GetGraphTransitionWaitTime() + additionalDelay;
    Log::Info("<color=green>[DialogueManager]</color> 恢复自动对话，额外等待 {0:F1} 秒", extra);
    StartCountdown(extra, true);
}

void DialogueManager::OnAutoDialogueDisabled() {
    StopCountdown();
    // A line still being typed is left alone, because OnLineTyped reads the setting itself when it
    // ends.
    if (currentAutoDialogueCallback && !IsTyping() && !isAutoDialoguePaused) WaitForTap();
}

void DialogueManager::TestAutoDialogue() {
    Log::Info("<color=cyan>[DialogueManager]</color> 当前自动对话状态: {0}", IsAutoDialogueEnabled());
    // Switches auto mode on but never off; a second call just logs the state.
    if (!DialogueScreen() || IsAutoDialogueEnabled()) return;
    DialogueScreen()->SetAutoDialogueEnabled(true);
    Log::Info("<color=green>[DialogueManager]</color> 已开启自动对话进行测试");
}

void DialogueManager::DebugAutoDialogueState() const {
    Log::Info(
        "<color=cyan>[DialogueManager Debug]</color> 自动对话启用: {0}, 暂停中: {1}, 协程运行: {2}, 等待时间: {3}秒",
        IsAutoDialogueEnabled(), isAutoDialoguePaused, IsAutoDialogueWaiting(), countdown.GetAutoDialogueDelay());
}

}  // namespace afterhours
