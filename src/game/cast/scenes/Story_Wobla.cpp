/*
 * Tells the block-stacking scene: bring one student into the room, turn the camera there, run the
 * transition and show the resulting picture. The transition belongs to a
 * WoblaTransitionController, which calls back into this story when the picture should appear.
 * Hiding the extra interface is optional, and extraUIHiddenByThisStory pairs each hide with one
 * restore.
 */
#include "game/cast/scenes/Story_Wobla.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/cast/scenes/Staging.h"
#include "game/cast/scenes/transition/WoblaTransitionController.h"
#include "game/night/NightGameManager.h"
#include "game/night/door/TurnEventManager.h"
#include "game/night/screens/NightGameUIManager.h"
#include "game/night/students/InteractableStudent.h"

namespace afterhours {
namespace {

void Note(std::string_view message) {
    Log::Info("<color=cyan>[叠叠乐剧情]</color> {0}", message);
}

void Warn(std::string_view message) {
    Log::Warning("<color=yellow>[叠叠乐剧情]</color> {0}", message);
}

}  // namespace

void Story_Wobla::Describe(Fields& fields) {
    CodeBasedNodeGraph::Describe(fields);
    fields("targetStudentName", targetStudentName)("img_WoblaMiracle", img_WoblaMiracle);
    fields("cameraPanWaitTime", cameraPanWaitTime)("miracleImageHoldTime", miracleImageHoldTime);
    fields("hideExtraUIDuringStory", hideExtraUIDuringStory);
}

// The student is activated before the camera turns, so he is already in place when it arrives.
CodeNode* Story_Wobla::BuildStoryTree() {
    return NewEffectNode("叠叠乐剧情起点", [this] { HideExtraUI(); })
        .Do("激活" + targetStudentName, [this] { ActivateStudent(targetStudentName); })
        .Action("转向" + targetStudentName, [this] { return PanCameraToRoom(targetStudentName); })
        .Say("我", "一不留神，屋里都这么多人了。我刚才想挠头，挠的是别人的。")
        .Say("我", "法师、魔术师、猫，该来的不该来的都齐了。此情此景，只差一件事——")
        .Say("我", "来一场热血沸腾的叠叠乐吧！有什么叠什么，都给我上！")
        .Action("执行叠叠乐转场动画", [this] { return PlayWoblaTransition(); })
        .Say("我", "看哪，世界第九大奇迹！……都别喘气。咕噜，你在顶上就先别嚼了。", img_WoblaMiracle)
        .Do("恢复叠叠乐演出 UI", [this] { RestoreExtraUIImmediate(); })
        .Head();
}

// The flag is set only after the interface has really been hidden. If the setting is off or the
// manager is missing, it stays false and the later restore does nothing.
void Story_Wobla::HideExtraUI() {
    if (!hideExtraUIDuringStory || extraUIHiddenByThisStory) return;
    if (!NightGameUIManager::Instance) return Warn("NightGameUIManager.Instance 为空，无法隐藏演出额外 UI。");
    staging::SetExtraUIVisible(false);
    extraUIHiddenByThisStory = true;
    Note("已临时隐藏 HUD、导航按钮和常驻时间文字。");
}

// Reads and clears the flag in one step, so the last node and OnDisabled can both call this and
// the interface is restored once. It also leaves alone an interface that this story did not hide.
void Story_Wobla::RestoreExtraUIImmediate() {
    if (!std::exchange(extraUIHiddenByThisStory, false)) return;
    staging::SetExtraUIVisible(true);
    Note("已恢复 HUD、导航按钮和常驻时间文字。");
}

void Story_Wobla::ActivateStudent(const std::string& studentName) {
    if (IsBlank(studentName)) return;
    // The search includes inactive objects, because the student may still be switched off at this
    // point.
    InteractableStudent* student = staging::FindStudent(studentName, Inactive::Include);
    if (!student) return Warn("没有找到学生：" + studentName);
    // He stays in the room afterwards, which neither the dead nor the absent can.
    if (student->isDead || student->IsOnFieldMission()) return;
    SetActive(student, true);
    // Being switched on and being active are separate states. A student who is already active only
    // has his object switched on; a newly activated one also has his knock withdrawn, since he is
    // now inside.
    if (student->IsActive()) return;
    student->Activate();
    if (TurnEventManager::Instance) TurnEventManager::Instance->WithdrawKnock(*student);
    Note("已强制激活学生：" + studentName);
}

// The name is taken by value because the routine outlives the call that starts it, and a reference
// could dangle across the wait.
Routine Story_Wobla::PanCameraToRoom(std::string roomName) {
    if (IsBlank(roomName)) co_return;
    if (!NightGameManager::Instance) co_return Warn("NightGameManager.Instance 为空，无法转向：" + roomName);
    NightGameManager::Instance->ScrollToRoom(roomName);
    Note("镜头转向：" + roomName);
    // ScrollToRoom is not awaited, so this wait is what gives the camera time to turn.
    if (cameraPanWaitTime > 0) co_await RealSeconds(cameraPanWaitTime);
}

// Falls back to a search when no instance is registered. Several matches give a warning and the
// first is used; none gives null, which the caller handles.
WoblaTransitionController* Story_Wobla::ResolveTransitionController() {
    if (WoblaTransitionController::Instance) return WoblaTransitionController::Instance;
    const std::vector<WoblaTransitionController*> found = FindAll<WoblaTransitionController>();
    if (found.size() > 1) {
        Warn(Format("场景中发现 {0} 个 WoblaTransitionController，将使用：{1}", found.size(), found[0]->ObjectName()));
    }
    return found.empty() ? nullptr : found[0];
}

Routine Story_Wobla::PlayWoblaTransition() {
    WoblaTransitionController* controller = ResolveTransitionController();
    if (!controller) {
        co_return Log::Error(
            "<color=red>[叠叠乐剧情]</color> 当前已加载场景中没有找到 WoblaTransitionController。"
            "请在夜间游戏场景对象上挂载该组件。");
    }
    HideAllCharacters();
    staging::HideDialogueBox();
    // The controller calls this partway through its own routine, by which time the story may be
    // gone; WhileAlive keeps the lambda from touching a dead object.
    const Callback showMiracle = WhileAlive([this] { ShowWoblaMiracleImageImmediate(); });
    co_await controller->PlayTransitionAndLoadDialogueScene(showMiracle);
    if (miracleImageHoldTime > 0) co_await RealSeconds(miracleImageHoldTime);
}

// Shows the picture during the transition. The next line of dialogue names the same key, so the
// picture is already up when that line begins.
void Story_Wobla::ShowWoblaMiracleImageImmediate() {
    if (IsBlank(img_WoblaMiracle)) return Warn("世界第九大奇迹图片键为空，无法显示图片。");
    ShowCharacter(img_WoblaMiracle);
    Note("已在白屏淡出前显示世界第九大奇迹图片：" + img_WoblaMiracle);
}

}  // namespace afterhours
