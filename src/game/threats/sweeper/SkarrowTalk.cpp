// What the sweeper says at the door, and what comes of it.
#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/cast/Drellan.h"
#include "game/night/GameEventBus.h"
#include "game/night/NightGameManager.h"
#include "game/threats/instructor/Fenwiz.h"
#include "game/threats/sweeper/InteractableSkarrow.h"

namespace afterhours {
namespace {

using namespace talk;

constexpr float StammerSeconds = 0.6f;
constexpr float GlimpseSeconds = 0.1f;
constexpr std::array BreakInLines{"今天晚上，谁也别想跑！", "同学，房间里人这么少，那我可就闯进来咯！", "开练！开练！"};

void TriggerShake() {
    Log::Info("[Skarrow] 触发抖动效果");
}

Talk BuildKnock1() {
    return {
        Npc("（咚咚咚）"),
        PlayerSay("你是墨枝吗？"),
        Npc("（咚咚咚）。"),
        PlayerSay("别吓我啊兄弟。"),
        Npc("（咚咚咚）", "你的房间里，有人吗？"),
    };
}

Talk BuildKnock2() {
    return {
        Npc("（叮呤呤咚）（按铃声）。"), PlayerSay("你怎么又来了？"),  //
        Npc("（叮呤呤咚）（按铃声）"),   PlayerSay("你是锚叔吗？"),    //
        Npc("（叮呤呤咚）（按铃声）"),   PlayerSay("你到底是谁？"),    //
        Npc("你的房间里，有人吗？"),
    };
}

Talk BuildKnock3() {
    return {
        Npc("同学，在吗？"),
        PlayerSay("？？？"),
        Npc("拜托，让我进去吧。"),
        PlayerSay("不行，我必须知道你的身份。"),
        AutoLine("我？我是···", StammerSeconds),
        AutoLine("我是···", StammerSeconds),
        AutoLine("我是？？···？？？", StammerSeconds),
        Npc("同学~让我进门吧。", "你的房间里，有很多人吗？"),
    };
}

Talk BuildKnock4() {
    return {
        Npc("就让我进去一下吧。", "这位同学，哦？这里是哪？"),
        AutoLine("（这里是我的房间）", GlimpseSeconds),
        Npc("这里是你的房间！！！"),
        Do(TriggerShake),
        Npc("这里是你的房间！！！！！！！！", "同学？可不可以让我进门。", "你的房间里，有很多很多人吗？"),
    };
}

Talk BuildKnock5() {
    return {
        Npc("兄弟，最近怎么样？", "我看你没什么精神啊", "要不要和我一起锻炼（他莫名地很像锚叔）？"),
        PlayerSay("你，你到底是谁？"),
        Npc("我？我是你刚交的朋友啊！", "话说你的房间里有很多人吗？"),
    };
}

Talk BuildKnock6() {
    return {Npc("……"), PlayerSay("……"), Npc("……")};
}

// Each ends on his question.
Talk BuildKnock(int knockCount) {
    constexpr std::array Knocks{BuildKnock1, BuildKnock2, BuildKnock3, BuildKnock4, BuildKnock5};
    // Knock 1 is at index 0. Counts below 1 and those past the end of the array get the silent
    // sixth talk, so a talk added to the array moves the limit by itself.
    return knockCount >= 1 && knockCount <= std::ssize(Knocks) ? Knocks[knockCount - 1]() : BuildKnock6();
}

// Here the lie is having said that nobody is in, though he saw enough students to leave.
Talk BuildLeave(bool wasLiedTo) {
    return {If(wasLiedTo, Npc("骗人可是不好的喔~")), Npc("（他悄悄地离开了）。")};
}

}  // namespace

Talk InteractableSkarrow::BuildDoorDialogue(int knockCount) {
    // Tested before anything is counted, so that a skipped visit raises no anger and cannot start
    // an ending.
    if (IsLeftoverVisit()) return SkipLeftoverVisit();
    ++angerValue;
    Log::Info("[Skarrow] 第 {0} 次敲门，怒气 {1}，破门所需值 {2}", knockCount, angerValue,
              GetBreakInThreshold(knockCount));

    // The endings replace the knock lines, the question and the head count. If both are possible,
    // Drellan's comes first. They are decided while the talk is being built, unlike the break-in.
    if (CanTriggerDrellanEnding()) return BuildDrellanEndingTrigger();
    if (CanTriggerTrueEnding()) return BuildTrueEndingDialogue();
    return {
        If(Fenwiz::IsSweeperBuffed(), Npc("啊…好香的味道", "请问墨枝在这吗？")),
        BuildKnock(knockCount),
        BuildBreakInJudgment(),
    };
}

// The ordinary draw queued him in the very turn in which the wish put him on his schedule.
bool InteractableSkarrow::IsLeftoverVisit() const {
    const NightGameManager* night = NightGameManager::Instance;
    // If he was activated on turn 5 and the wish falls on turn 6, a visit queued on 6 is a
    // leftover. Had it fallen on turn 7, he would be due anyway and the visit would go ahead.
    return night && fixedEveryTwoTurnsMode && !ShouldAppearOnCurrentTurn() &&
           night->CurrentTurn() == fixedModeActivatedOnTurn;
}

Talk InteractableSkarrow::SkipLeftoverVisit() {
    autoShowDoorDisplay = false;
    // Takes one knock back, so that the skipped visit neither raises the next threshold nor moves
    // his lines on.
    SetKnockCount(std::max(0, KnockCount() - 1));
    return Do([] { Log::Info("[Skarrow] 当前不属于固定出现回合，已跳过队列中残留的灰锚事件。"); });
}

// He counts when he has been answered, not when the talk is written.
Talk InteractableSkarrow::BuildBreakInJudgment() {
    return Choice({
        {"我房间里有人。", Later([this] { return MakeJudgment(true); })},
        {"没人。", Later([this] { return MakeJudgment(false); })},
    });
}

// The answer changes nothing but whether he calls it a lie.
Talk InteractableSkarrow::MakeJudgment(bool saidSomeoneIsIn) {
    const int visible = CountVisibleStudents();
    const int threshold = GetBreakInThreshold(KnockCount());
    // Seeing exactly the threshold is not enough. With a base of 1, the third ordinary knock has a
    // threshold of 2: two visible students mean a break-in, three make him leave.
    const bool leaves = visible > threshold;
    Log::Info("[Skarrow] 破门判断：可见 {0} ≤ 阈值 {1} ? → {2}", visible, threshold, leaves ? "离开" : "破门");

    // What counts as a lie depends on the outcome: "nobody" is one if he leaves, and "someone" is
    // one if he breaks in. That is why only one branch negates the answer.
    return leaves ? BuildLeave(!saidSomeoneIsIn) : BuildBreakIn(saidSomeoneIsIn);
}

// The line is picked while the talk is built, but the break-in itself waits for the last step,
// after he has spoken.
Talk InteractableSkarrow::BuildBreakIn(bool wasLiedTo) {
    return {
        If(wasLiedTo, Npc("你说的话，我可不信。")),
        Npc(Random::Pick(BreakInLines)),
        Do([this] { BreakIn(); }),
    };
}

void InteractableSkarrow::BreakIn() {
    // Must come before EndTheNight. If the event is cancelled, gameOverTriggered stays false, so
    // OnDoorEventEnd completes the visit and the night goes on.
    if (GameEventBus::Publish(SweeperBreakInEvent{}).Canceled) return Log::Info("[Skarrow] 破门被拦截！灰锚悻悻离去");
    if (NightGameManager* night = EndTheNight())
        night->GameOverBySweeperBreakIn("灰锚破门而入，发现了违规聚集！游戏结束！");
}

Talk InteractableSkarrow::BuildDrellanEndingTrigger() {
    Log::Info("[Skarrow] 满足岚舟支线结局条件，直接进入岚舟结局演出");
    // There is no choice in this talk, so the player cannot turn the ending away once it has been
    // built.
    return {
        Npc("（灰锚已经来到门前。）", "（门外突然传来一阵极具压迫感的脚步声。）"),
        Do([this] {
            if (NightGameManager* night = EndTheNight())
                night->PlayDrellanEndingSequence(drellan->DrellanEndingDialogueGraph());
        }),
    };
}

Talk InteractableSkarrow::BuildTrueEndingDialogue() {
    Log::Info("[Skarrow] 满足真结局条件，进入真结局对话分支");
    return {
        Npc("同学~，你的房间里人很多啊。"),
        PlayerSay("是的呢~"),
        PlayerSay("墨枝也在"),
        PlayerSay("他还带了你最喜欢的冰红茶"),
        PlayerSay("想进来吗"),
        Npc("（吸溜）", "盛情相邀，不得不进啊~", "来吧~"),
        Do([this] {
            // The night is ended in the last step, so the invitation is played in full before the
            // ending's own dialogue takes over.
            if (NightGameManager* night = EndTheNight())
                night->PlayTrueEndingDialogueAndEnterGameEnd(trueEndingDialogueGraph);
        }),
    };
}

NightGameManager* InteractableSkarrow::EndTheNight() {
    // Set before the caller starts the ending, so that OnDoorEventEnd finds it when this visit's
    // talk is over and keeps the door loop from going on to the next visitor.
    gameOverTriggered = true;
    return NightGameManager::Instance;
}

}  // namespace afterhours
