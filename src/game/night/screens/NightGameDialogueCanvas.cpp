/*
 * Runs a talk panel as a small state machine. A line goes from Idle to Typing to WaitingForClick
 * and back, and clicks on the box are read by that state. Lines, plain texts and choices all call
 * Show first, which wipes a hidden panel and asks NightGameUIManager to bring the canvas up;
 * OnCovered then turns the panel on or off by isShown. The HUD is held away from Show until Hide
 * or destruction.
 */
#include "game/night/screens/NightGameDialogueCanvas.h"

#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/night/screens/NightGameUIManager.h"
#include "game/night/students/AffectionTextEffect.h"

namespace afterhours {
namespace {

void ClearChildren(SceneObject* parent) {
    if (!parent) return;
    for (SceneObject* child : parent->Children()) child->SetActive(false);
    parent->DestroyChildren();
}

}  // namespace

void NightGameDialogueCanvas::Describe(Fields& fields) {
    fields("isRoomCanvas", isRoomCanvas)("panelRoot", panelRoot)("characterDisplayParent", characterDisplayParent);
    fields("speakerText", speakerText)("dialogueText", dialogueText)("dialogueBox", dialogueBox);
    fields("continueMark", continueMark)("choiceContainer", choiceContainer)("choiceButtonPrefab", choiceButtonPrefab);
    fields("affectionPrefab", affectionPrefab)("affectionSpawnParent", affectionSpawnParent);
}

// The door and the room each have their own slot. A second canvas of the same kind destroys itself
// before it touches the slot, so the first one stays in charge.
void NightGameDialogueCanvas::OnCreated() {
    Ref<NightGameDialogueCanvas>& slot = isRoomCanvas ? RoomInstance : Instance;
    if (slot) return Destroy(this);
    slot = this;
    ResetCanvasTransientState(true, true);
    SetActive(panelRoot, false);
}

void NightGameDialogueCanvas::OnDestroyed() {
    hudHold.reset();
}

// On a panel already up this starts no new transition and wipes nothing, so a choice list can
// follow a line. On a hidden one the reset keeps currentDialogueStudent, which may have been set
// beforehand.
void NightGameDialogueCanvas::Show() {
    if (isShown) return OnCovered();
    ResetCanvasTransientState(true, false);
    isShown = true;
    hudHold.emplace();
    if (!isRoomCanvas) Log::Info("[DialogueCanvas] 显示（截图过渡）");
    if (!NightGameUIManager::Instance) return OnCovered();
    NightGameUIManager::Instance->ShowDialogueCanvas(isRoomCanvas, WhileAlive([this] { OnCovered(); }));
}

// The reset runs even if the panel was not shown, so whatever was put on it while hidden goes too.
// The transition is asked for only when there was something to hide.
void NightGameDialogueCanvas::Hide() {
    const bool wasShown = std::exchange(isShown, false);
    ResetCanvasTransientState(true, true);
    if (!wasShown) return OnCovered();
    hudHold.reset();
    if (!isRoomCanvas) Log::Info("[DialogueCanvas] 隐藏（截图过渡）");
    if (!NightGameUIManager::Instance) return OnCovered();
    NightGameUIManager::Instance->HideDialogueCanvas(isRoomCanvas, WhileAlive([this] { OnCovered(); }));
}

// Reads isShown when the call arrives instead of being told what to do, so after a quick Show and
// Hide the panel follows the last request.
void NightGameDialogueCanvas::OnCovered() {
    SetActive(panelRoot, isShown);
    RefreshAffectionUI();
}

void NightGameDialogueCanvas::ResetCanvasTransientState(bool clearTexts, bool clearDialogueStudent) {
    StopTypewriter();
    SetLineState(LineState::Idle);
    if (dialogueBox) dialogueBox->onClick.Clear();
    ClearChoices();
    ClearCharacterDisplays();
    DestroyAffectionReadout();
    if (clearDialogueStudent) currentDialogueStudent = nullptr;
    if (clearTexts) SetLine("");
}

void NightGameDialogueCanvas::ClearChoices() {
    ClearChildren(choiceContainer);
}

void NightGameDialogueCanvas::ClearCharacterDisplays() {
    ClearChildren(characterDisplayParent);
}

void NightGameDialogueCanvas::SetLine(const std::string& text) {
    if (speakerText) speakerText->text.clear();
    if (dialogueText) dialogueText->text = text;
}

void NightGameDialogueCanvas::SetLineState(LineState state) {
    lineState = state;
    SetActive(continueMark, state == LineState::WaitingForClick);
    if (dialogueBox) dialogueBox->interactable = state != LineState::Idle;
}

void NightGameDialogueCanvas::SetDialogueText(const std::string& text) {
    Show();
    StopTypewriter();
    SetLineState(LineState::Idle);
    SetLine(text);
}

// Show must come first: on a hidden panel its reset stops the typewriter and clears the click
// handlers, which would undo the steps below.
void NightGameDialogueCanvas::ShowDialogue(const std::string& text, float speed, Callback onNext) {
    Show();
    ClearChoices();
    SetLine("");
    SetLineState(LineState::Typing);
    Log::Info("[DialogueCanvas] 开始对话 — 内容：{0}", text);
    if (dialogueBox) {
        // Without this the previous line's handler would answer the click as well.
        dialogueBox->onClick.Clear();
        dialogueBox->onClick.Subscribe(this, [=, this] { OnBoxClicked(text, onNext); });
    }
    RestartRoutine(typewriter, Type(text, speed));
}

// One character after another, `speed` a second; without a speed, one a frame.
Routine NightGameDialogueCanvas::Type(std::string text, float speed) {
    if (dialogueText) dialogueText->wholeText = text;
    const ScopeGuard done([label = dialogueText] {
        if (label) label->wholeText.clear();
    });
    // Counts UTF-16 units, not bytes, so a common Chinese character is one step. At speed 20,
    // three characters wait 1 / 20 = 0.05 seconds after each, and the mark appears after about
    // 0.15. An empty text skips the loop and waits for a click at once.
    for (int shown = 1, length = Utf16Length(text); shown <= length; ++shown) {
        if (dialogueText) dialogueText->text = Utf16Prefix(text, shown);
        if (speed > 0) {
            co_await Seconds(1 / speed);
        } else {
            co_await NextFrame();
        }
    }
    SetLineState(LineState::WaitingForClick);
    Log::Info("[DialogueCanvas] 打字机播放完毕，等待点击");
}

void NightGameDialogueCanvas::OnBoxClicked(const std::string& text, const Callback& onNext) {
    if (lineState == LineState::Typing) {
        Log::Info("[DialogueCanvas] 玩家跳过打字机，立即显示全文");
        // Stopped before the full text is set, or its next step would cut the line back to a
        // prefix.
        StopTypewriter();
        SetLine(text);
        SetLineState(LineState::WaitingForClick);
    } else if (lineState == LineState::WaitingForClick) {
        Log::Info("[DialogueCanvas] 玩家点击继续");
        // Set before the callback, which may start the next line: going Idle afterwards would make
        // that line's box deaf to clicks.
        SetLineState(LineState::Idle);
        Notify(onNext);
    }
}

void NightGameDialogueCanvas::ShowChoices(const std::vector<DoorChoice>& choices) {
    Show();
    StopTypewriter();
    // Idle turns the dialogue box off, so a click beside the buttons cannot call the last line's
    // onNext.
    SetLineState(LineState::Idle);
    ClearChoices();
    Log::Info("[DialogueCanvas] 显示选项，共 {0} 个", choices.size());
    if (!choiceButtonPrefab || !choiceContainer) return;
    for (const DoorChoice& choice : choices) AddChoiceButton(choice);
}

void NightGameDialogueCanvas::AddChoiceButton(const DoorChoice& choice) {
    SceneObject& copy = *Instantiate(choiceButtonPrefab, choiceContainer);
    auto* button = copy.Get<Button>();
    if (!button) {
        Log::Warning("[DialogueCanvas] 选项预制件上未找到 Button。");
        return Destroy(copy);
    }
    if (auto* label = copy.GetInChildren<Label>(Inactive::Include)) label->text = choice.Label;
    // The choice is captured by copy, since the caller's list need not outlive the call. The
    // buttons go before OnSelected runs, because it may put up new choices that a later clearing
    // would remove.
    button->onClick.Subscribe(this, [this, choice] {
        Log::Info("[DialogueCanvas] 玩家选择：{0}", choice.Label);
        ClearChoices();
        Notify(choice.OnSelected);
    });
}

}  // namespace afterhours
