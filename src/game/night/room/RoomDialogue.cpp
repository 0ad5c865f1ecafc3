// A room object's talk: pass after pass of an idle line and a menu of topics, until the player leaves.

#include "engine/core/Log.h"
#include "game/night/room/InteractableItem.h"
#include "game/night/screens/NightGameDialogueCanvas.h"
#include "game/night/students/InteractableStudent.h"

namespace afterhours {
namespace {

// The callbacks refer to the topics in root, so root must outlive the played menu;
// RunRoomDialoguePass keeps it in its own frame. Leaving comes last and is there even when no
// topic is available.
Talk MenuOf(RoomDialogueRoot& root, Callback onLeave) {
    std::vector<talk::Option> menu;
    for (RoomDialogueOption& topic : root.Options) {
        if (!topic.Available()) continue;
        menu.emplace_back(topic.Label, topic.BuildBranch ? topic.BuildBranch() : Talk(),
                          [&topic] { ++topic.UsedCount; });
    }
    menu.emplace_back(root.LeaveLabel, Talk(), std::move(onLeave));
    return talk::Choice(std::move(menu));
}

}  // namespace

void InteractableItem::PlayRoomDialogue(Callback onComplete) {
    if (roomDialogue) return Log::Warning("[{0}] 房间对话已在进行中，忽略重复触发", ObjectName());
    roomDialogue = StartRoutine(RunRoomDialogue(std::move(onComplete)));
}

void InteractableItem::ExitRoomDialogue() {
    // Only raises a flag. The running menu polls it, and the loop ends once the current pass has
    // returned.
    exitRoomDialogue = true;
    Log::Info("[{0}] 房间对话退出标志已设置", ObjectName());
}

Routine InteractableItem::RunRoomDialogue(Callback onComplete) {
    if (OpenRoomDialogue()) {
        while (!exitRoomDialogue) {
            activeDialogueCanvas->SetDialogueStudent(dynamic_cast<InteractableStudent*>(this));
            // Built anew for each pass, so the lines and topics can follow what the last one
            // changed.
            std::optional<RoomDialogueRoot> root = BuildRoomDialogue();
            if (!root) {
                Log::Warning("[{0}] 对话过程中 BuildRoomDialogue 返回了 null", ObjectName());
                break;
            }
            co_await RunRoomDialoguePass(std::move(*root));
        }
        CloseRoomDialogue();
    }
    // Cleared before the callback, so that onComplete may start the next talk. The callback also
    // comes when the talk could not open.
    roomDialogue = {};
    Notify(onComplete);
}

bool InteractableItem::OpenRoomDialogue() {
    autoShowRoomDisplay = true;
    // A trial build whose result is dropped: an item without a talk fails before the canvas is
    // shown.
    if (!BuildRoomDialogue()) {
        Log::Warning("[{0}] 未定义房间内对话", ObjectName());
        return false;
    }
    activeDialogueCanvas = NightGameDialogueCanvas::RoomInstance;
    if (!activeDialogueCanvas) {
        Log::Error("[{0}] RoomInstance 未注册，请检查房间对话画布的 isRoomCanvas 勾选", ObjectName());
        return false;
    }
    activeDialogueCanvas->Show();
    OnBeforeRoomDialogueStart();
    // Read only after OnBeforeRoomDialogueStart, so a change made there still counts.
    if (autoShowRoomDisplay) OnAutoShowRoomDisplay();
    // Drops the flag left by the previous talk, and any exit asked for while this one was opening.
    exitRoomDialogue = false;
    return true;
}

Routine InteractableItem::RunRoomDialoguePass(RoomDialogueRoot root) {
    DoorDialogueNode idleLine(root.PickIdleLine ? root.PickIdleLine() : "");
    if (!idleLine.Text.empty()) co_await idleLine.Execute(*this);
    // An exit raised during the idle line must not open the menu.
    if (exitRoomDialogue) co_return;
    const Talk menu = MenuOf(root, [this] { exitRoomDialogue = true; });
    co_await PlayTalk(menu, *this, [this] { return exitRoomDialogue; });
}

void InteractableItem::CloseRoomDialogue() {
    OnAfterRoomDialogueEnd();
    if (activeDialogueCanvas) activeDialogueCanvas->Hide();
    activeDialogueCanvas = nullptr;
}

}  // namespace afterhours
