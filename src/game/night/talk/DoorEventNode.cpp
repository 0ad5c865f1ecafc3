/*
 * Plays the single steps of a talk as coroutines. Each Execute ends when its step is over: on a
 * click, after a time, or a frame later. Lines and choices go to the canvas that the context names
 * at that moment, and choices and actions may redirect Next before they end.
 */
#include "game/night/talk/DoorEventNode.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/night/screens/NightGameDialogueCanvas.h"
#include "game/night/students/InteractableStudent.h"
#include "game/night/students/RationalSlaveDialogueService.h"

namespace afterhours {
namespace {

// A student may come out with somebody else's line.
std::string ProcessText(const std::string& text, IDoorEventContext& context) {
    // A context that is not a student speaks its text unchanged.
    auto* student = dynamic_cast<InteractableStudent*>(&context);
    return student ? RationalSlaveDialogueService::GetProcessedDialogue(student, text) : text;
}

Ref<NightGameDialogueCanvas> CanvasOf(const IDoorEventContext& context) {
    return context.ActiveDialogueCanvas();
}

}  // namespace

Routine DoorDialogueNode::Execute(IDoorEventContext& context) {
    const Completion read;
    CanvasOf(context)->ShowDialogue(ProcessText(Text, context), Speed, read.Signal());
    co_await read;
}

Routine DoorAutoDialogueNode::Execute(IDoorEventContext& context) {
    const std::string line = ProcessText(Text, context);
    CanvasOf(context)->ShowDialogue(line, Speed, {});
    // Timed on the processed line, since that is what gets typed. 60 characters at speed 30 take 2
    // seconds, and the hold comes on top; a speed of 0 leaves just the hold.
    const float typingTime = Speed > 0 ? static_cast<float>(Utf16Length(line)) / Speed : 0;
    co_await Seconds(HoldSeconds + typingTime);
}

DoorChoiceNode& DoorChoiceNode::Add(std::string label, Callback onSelected, DoorEventNode* nextNode) {
    // The callback keeps a pointer to this node, so the node must stay where it is. Nodes can't be
    // copied, and TalkGraph holds them by pointer.
    choices.push_back({std::move(label), [this, onSelected = std::move(onSelected), nextNode] {
                           Next = nextNode;
                           Notify(onSelected);
                       }});
    return *this;
}

Routine DoorChoiceNode::Execute(IDoorEventContext& context) {
    if (choices.empty()) {
        Log::Warning("[DoorChoiceNode] 没有可选的选项，已跳过");
        co_return;
    }
    // The buttons outlive this node if the talk is cut short.
    const auto picked = std::make_shared<bool>(false);
    std::vector<DoorChoice> buttons;
    for (const DoorChoice& choice : choices) {
        // Only the running routine owns the flag. Once that is destroyed the lock fails, and the
        // click returns before it calls onSelected, which would write to a node that is gone.
        buttons.push_back({choice.Label, [waiting = std::weak_ptr(picked), onSelected = choice.OnSelected] {
                               const auto flag = waiting.lock();
                               if (!flag) return;
                               *flag = true;
                               Notify(onSelected);
                           }});
    }
    CanvasOf(context)->ShowChoices(buttons);
    while (!*picked) co_await NextFrame();
}

Routine DoorActionNode::Execute(IDoorEventContext& /*context*/) {
    // An action that fails must not leave the player stuck in the talk.
    Guarded("a talk's action", [this] { Notify(action); });
    // The wait gives control back each time, so a cycle made of nothing but actions can't hold up
    // the frame.
    co_await NextFrame();
}

Routine DoorSwitchImageNode::Execute(IDoorEventContext& context) {
    context.SetImage(ImageKey, NewSprite);
    co_await NextFrame();
}

}  // namespace afterhours
