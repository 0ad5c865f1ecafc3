/*
 * Tells the opening as one fixed chain with no choice in it. Four methods each build a stretch and
 * attach the next with Then, so the call to TheNews builds the whole story and Head hands back its
 * start. Apart from lines and pictures there is one effect, the shake in TwoFalseAlarms, which
 * zooms and moves this object's own transform and then puts both back.
 */
#include "game/cast/scenes/Story_ResearchTripDiscussion.h"

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "game/cast/scenes/Staging.h"

namespace afterhours {
namespace {

constexpr float ShakeSeconds = 0.5f;
// Tied to ShakeZoom. A centred picture of 1920 by 1080 at scale 1 gains 1920 * 0.04 / 2 = 38.4 at
// each side and 1080 * 0.04 / 2 = 21.6 above and below, so a shift of 20 shows no edge.
constexpr float ShakeMagnitude = 20;
// Keeps the edges of the shaken picture off the screen.
constexpr Vec2 ShakeZoom{1.04f, 1.04f};

}  // namespace

void Story_ResearchTripDiscussion::Describe(Fields& fields) {
    CodeBasedNodeGraph::Describe(fields);
    fields("img_1", img_1)("img_2", img_2)("img_3", img_3)("img_4", img_4)("img_5", img_5)("img_6", img_6);
    fields("img_7", img_7)("img_8", img_8)("img_9", img_9)("img_10", img_10)("img_11", img_11)("img_12", img_12);
    fields("img_13", img_13)("img_14", img_14)("img_15", img_15)("img_16", img_16)("img_17", img_17)("img_18", img_18);
    fields("img_19", img_19)("img_20", img_20)("img_21", img_21);
}

CodeNode* Story_ResearchTripDiscussion::BuildStoryTree() {
    return TheNews().Head();
}

CodeNode& Story_ResearchTripDiscussion::TheNews() {
    return NewDialogue("同学甲", "特大消息！特大消息！咱们下周去研学！", img_1)
        .Say("同学甲", "……喂？有人吗？你们怎么连头都不抬一下？")
        .Say("同学甲", "研学啊！坐大巴，住酒店，两天不上课的那个研学啊！")
        .Say("我", "铁罐，你信吗？", img_2)
        .Say("铁罐", "唉——")
        .Say("铁罐", "我宁可信食堂的土豆炖牛肉里有牛肉。")
        .Say("铁罐", "上个月的事你忘了？也是这个课间，也是这个嗓门……")
        .Then(TwoFalseAlarms());
}

CodeNode& Story_ResearchTripDiscussion::TwoFalseAlarms() {
    return NewDialogue("同学甲", "（上个月）特大消息！咱们下周去研学！", img_1)
        .Action("画面抖动", [this] { return TriggerCameraShake(); })
        .Say("众人", "噢噢噢噢噢——！！！", img_3)
        .Say("铁罐", "那天全班乐了一整天，连数学老师拖堂都有人鼓掌。")
        .Say("铁罐", "放学才知道，是隔壁班编的。他们就想听听咱们能叫多大声。", img_4)
        .Say("墨枝", "还有上上周喵。那一回，我连小鱼干都装好袋了……", img_5)
        .Say("同学甲", "（上上周）特大消息！咱们下周去研学！真的！", img_1)
        .Say("铁罐", "同一个坑，总不能掉两回吧。这把稳了。", img_6)
        .Say("我", "当时大家都是这么想的，一个比一个有信心。")
        .Say("我", "铁罐做了一整天攻略，精确到酒店哪个插座离床最近。")
        .Say("我", "锚叔甚至给墨枝买了副新猫耳，说是出远门得戴双好的。", img_7)
        .Say("我", "至于墨枝，嘴上说着“本喵才不稀罕”……", img_8)
        .Say("我", "……尾巴把后桌的卷子扫下去三回。", img_9)
        .Say("我", "结果学校什么都安排好了，就是忘了订车。研学延期，又白高兴一场。", img_10)
        .Say("锚叔", "那这猫耳咋办？店家说不退……要不俺自己戴着练深蹲？", img_11)
        .Say("众人", "唉………………", img_10)
        .Say("我", "连全班最能蹦跶的楚侯都蔫了，跟他那盆花一块儿，浇水都不管用。", img_13)
        .Then(TrueThisTime());
}

CodeNode& Story_ResearchTripDiscussion::TrueThisTime() {
    return NewDialogue("同学甲", "可这回是班主任亲口说的！我趴办公室门上听得清清楚楚！", img_12)
        .Say("同学甲", "下周一早出发，雷打不动——车都订好了！")
        .Say("楚侯", "垂死病中惊坐起，谁带辣条谁带米！兄弟们，我又活啦！", img_14)
        .Say("内心", "连花都开了，看来这回是真的。")
        .Say("内心", "那今晚就得去囤零食。去晚了，货架上只剩苦瓜味薯片。")
        .Then(CleaningDuty());
}

// The silent lines differ only in their pictures, img_17 to img_20 and then the shop, so their
// order is what tells the story here.
CodeNode& Story_ResearchTripDiscussion::CleaningDuty() {
    return NewDialogue("葛浆客", "这位同学请留步。今天轮到咱们组值日。", img_15)
        .Say("葛浆客", "本组长负责统筹全局。扫地、拖地、倒垃圾这点细节，就交给你了。")
        .Say("我", "……行吧。合着全局里一点活儿都没有。")
        .Say("内心", "葛浆客，我们组的卫生组长。", img_16)
        .Say("内心", "上任快一年，拖把在他手里就没沾过水。")
        .Say("内心", "班里人送外号“扫地僧”——一到扫地，他就出家。")
        .Say("内心", "你看，又是第一个溜的。全楼道就他脚底下那点油最亮。")
        .Say("内心", "算了，赶紧扫完赶紧走。", img_17)
        .Say("教室", staging::Silence, img_17)
        .Say("教室", staging::Silence, img_18)
        .Say("教室", staging::Silence, img_19)
        .Say("教室", staging::Silence, img_20)
        .Say("零食店", staging::Silence, img_21)
        .Say("内心", "还没关门！零食们，我来接你们去研学了！");
}

Routine Story_ResearchTripDiscussion::TriggerCameraShake() {
    Log::Info("<color=orange>[动画演出]</color> 触发画面抖动！");
    const Ref<Transform> picture = &GetTransform();
    // Stores the old scale and sets the zoom in one step. The scale is replaced, not multiplied: a
    // picture at 1.5 would go to 1.04 and back to 1.5.
    const ScopeGuard zoomBack([picture, scale = std::exchange(picture->scale, ShakeZoom)] {
        if (picture) picture->scale = scale;
    });
    // Awaited while zoomBack is alive, so the position is restored before the zoom is taken off.
    co_await staging::Shake(picture, ShakeSeconds, ShakeMagnitude);
}

}  // namespace afterhours
