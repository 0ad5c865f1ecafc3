/*
 * Builds an ending that starts in the night scene and leaves it halfway. The camera turns to the
 * door, to the roommate if one of three is set, and to the door again; then the night scene is
 * unloaded and the rest runs on pictures. The camera and student steps work on the night, so they
 * have to stay ahead of the unload. The tree is built in one go, while the lambdas in its nodes
 * wait until their node is played.
 */
#include "game/cast/scenes/Story_FakeEnding.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "game/cast/scenes/Staging.h"
#include "game/night/NightGameManager.h"
#include "game/night/students/InteractableStudent.h"
#include "game/settings/AudioManager.h"

namespace afterhours {
namespace {

// Only a wait that gives the scroll time to finish; it does not set the scroll's speed.
constexpr float PanSeconds = 0.8f;

Routine PanCameraToRoom(std::string roomName) {
    if (!NightGameManager::Instance) co_return;
    NightGameManager::Instance->ScrollToRoom(roomName);
    co_await Seconds(PanSeconds);
}

void ActivateStudent(const std::string& studentName) {
    // Inactive students are included because a student who is switched off is the one this has to
    // find.
    InteractableStudent* student = staging::FindStudent(studentName, Inactive::Include);
    if (!student || student->IsActive()) return;
    student->Activate();
    Log::Info("<color=cyan>[假结局演出]</color> 已强制激活学生: {0}", studentName);
}

// roomName is captured by value, since the lambda runs long after this call has returned.
CodeNode& TurnTo(CodeNode& before, const std::string& roomName) {
    return before.Action("转向" + roomName, [roomName] { return PanCameraToRoom(roomName); });
}

// Activates first and pans second, so the student is already there when the camera arrives.
CodeNode& BringBack(CodeNode& before, const std::string& studentName) {
    return TurnTo(before.Do("激活" + studentName, [studentName] { ActivateStudent(studentName); }), studentName);
}

}  // namespace

void Story_FakeEnding::Describe(Fields& fields) {
    CodeBasedNodeGraph::Describe(fields);
    fields("img_InnerMonologue", img_InnerMonologue)("img_Tour1", img_Tour1)("img_Tour2", img_Tour2);
    fields("img_Tour3", img_Tour3)("img_Tour4_Peace", img_Tour4_Peace)("img_SchoolGate", img_SchoolGate);
    fields("img_Classroom_Duty", img_Classroom_Duty)("img_Classroom_Empty", img_Classroom_Empty);
    fields("img_Corridor", img_Corridor);
    fields("knockAudioClip", knockAudioClip);
}

CodeNode* Story_FakeEnding::BuildStoryTree() {
    CodeNode& root = NewEffectNode("假结局起点", [] { staging::SetExtraUIVisible(false); });
    CodeNode& relief =
        TurnTo(root, "门口")
            .Say("内心", "又是面具怪人，又是教官查房，这一夜大家总算是平平安安地熬过来了。", img_InnerMonologue);
    return TurnTo(LookAtRoommate(relief), "门口")
        .Say("内心", "第二天早上，大家困得东倒西歪。有人拿油条刷了半天牙。", img_InnerMonologue)
        .Action("卸载夜间场景", [] { return staging::UnloadNightGameScene("假结局演出"); })
        .Then(Epilogue())
        .Head();
}

CodeNode& Story_FakeEnding::LookAtRoommate(CodeNode& before) {
    // Read while the tree is built, so the branch is fixed by the roommate of that moment, not of
    // the moment the line plays.
    const std::string roommate = NightGameManager::Instance ? NightGameManager::Instance->CurrentRoommate() : "";
    if (roommate == "墨枝") {
        return BringBack(before, roommate).Say("主", "说好和墨枝通宵追番，结果光顾着开门，片头曲都没放完。");
    }
    if (roommate == "楚侯") {
        return BringBack(before, roommate)
            .Say("旁白", "等大家都溜回了各自的房间——")
            .Say("主", "我和楚侯打了一宿《撤离前线》。十四把，一把也没撤出来。");
    }
    if (roommate == "锚叔") {
        // Only the camera turns: the line says he was out all night, so he is not activated as the
        // other two are.
        return TurnTo(before, roommate).Say("主", "锚叔一宿没回来。说好的拍星星，最后是我和他的哑铃看家。");
    }
    // No step is added, and the story goes straight on to the second turn to the door.
    return before;
}

CodeNode& Story_FakeEnding::Epilogue() {
    return NewDialogue("内心", "第二天参观了钢厂和工人纪念碑。据说很震撼，我是后来看照片知道的。", img_Tour1)
        .Say("内心", staging::Silence, img_Tour2)
        .Say("内心", staging::Silence, img_Tour3)
        .Say("内心", "研学结束，日子又慢了下来。", img_Tour4_Peace)
        .Say("内心", "上课，跑操，补那篇八百字的研学心得。能写的只有八个字。")
        .Say("内心", "那个戴面具的家伙，再也没人见过。", img_SchoolGate)
        .Say("内心", "他是谁，想干什么，为什么穿着一双那么眼熟的运动鞋……")
        .Say("内心", "算了。他大概再也不会来敲门了吧。")
        .Then(AWeekLater());
}

CodeNode& Story_FakeEnding::AWeekLater() {
    return NewDialogue("学校", "（一周后）", img_SchoolGate)
        .Say("葛浆客", "这位同学，今天又轮到你值日了。别问为什么是“又”，问就是统筹。", img_Classroom_Duty)
        .Say("我", "……行吧。")
        .Say("我", "奇怪，怎么又只剩我一个了？连走廊的灯都灭了。", img_Classroom_Empty)
        .Say("我", "赶紧扫完回家。……咦，我扫帚都停了，哪儿来的沙沙声？")
        .Do("敲门声", [this] { AudioManager::PlaySFX(knockAudioClip, 1); })
        .Say("门口", "（咚。咚。咚。）", img_Corridor);
}

}  // namespace afterhours
