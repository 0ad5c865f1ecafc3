/*
 * Tells an encounter as one dialogue graph in three parts, each of which builds its own lines and
 * then links the part after it. The graph is finished before its first line plays, since only the
 * lambda in the last node waits for the story to reach it. That node books the night visit with
 * GameFlowManager, which is all this story leaves behind for later play.
 */
#include "game/cast/scenes/Story_S6_QuenbyFenwizEncounter.h"

#include "game/run/GameFlowManager.h"

namespace afterhours {
namespace {

constexpr int LatestVisitTurn = 12;

const std::string FromBehind = "疯蝶的背影";
const std::string Whispering = "偶遇疯蝶墨枝_偷偷讲话";
const std::string QuenbyGlad = "偶遇疯蝶墨枝_墨枝开心";
const std::string FenwizObjects = "偶遇疯蝶墨枝_疯蝶指2";
const std::string FenwizThreatens = "偶遇疯蝶墨枝_疯蝶指";

}  // namespace

void Story_S6_QuenbyFenwizEncounter::Describe(Fields& fields) {
    CodeBasedNodeGraph::Describe(fields);
    fields("fenwizStudentName", fenwizStudentName);
}

CodeNode* Story_S6_QuenbyFenwizEncounter::BuildStoryTree() {
    return NewDialogue("内心", "我这是逛到哪儿了？这只鸡我好像已经见过三回了。", FromBehind)
        .Say("内心", "得再找点好吃好玩的，不然晚上一屋子人只能大眼瞪小眼。")
        .Say("内心", "也不知道今晚都有谁来敲我的门。")
        .Say("内心", "光是想想就坐不住了……虽然我本来就站着。")
        .Then(Overheard())
        .Head();
}

CodeNode& Story_S6_QuenbyFenwizEncounter::Overheard() {
    return NewDialogue("内心", "等等，前面有两个人在嘀嘀咕咕。先蹲进草丛再说。", Whispering)
        .Say("内心", "那对耳朵是墨枝。那股香水味……是疯蝶！")
        .Say("内心", "墨枝忘了吗？上回带她玩桌游，她一输就把全桌举报了！")
        .Say("内心", "不行，我得拦住她。")
        .Say("我", "墨枝！刚才跟你说话的，是不是疯蝶？", QuenbyGlad)
        .Say("墨枝", "是喵，非要我晚上带她玩。我说“看，飞碟”，就把她甩掉了。")
        .Say("我", "呼，那就好。")
        .Say("我", "这招居然还有人上当……哎，怎么突然这么香？")
        .Then(StandOff());
}

// Ends the chain with the booking. EvenWhenSkipped keeps that node running when the player skips
// the dialogue; without it a skip would also cancel the night visit.
CodeNode& Story_S6_QuenbyFenwizEncounter::StandOff() {
    return NewDialogue("疯蝶", "根本没有飞碟！还有你，我和墨枝聊得好好的，少来捣乱~", FenwizObjects)
        .Say("我", "聊得好好的？")
        .Say("我", "人家为了让你走，连外星人都搬出来了。")
        .Say("疯蝶", "你懂什么，这叫欲擒故纵。越不带我玩，就越缺我这个队友~")
        .Say("我", "没有擒，全是纵。")
        .Say("我", "只要有我在，你就别想再缠着墨枝！")
        .Say("疯蝶", "行，行，我走就是了~", FenwizThreatens)
        .Say("疯蝶", "你住502对吧？晚上可要小点声哦，我这个人，觉特别轻~")
        .Say("疯蝶", "墨枝，晚上我来找你玩。不开门也没关系，我存了教官的电话~")
        .Say("墨枝", "得救了喵……谢谢你，刚才你看起来足足有一米八！", QuenbyGlad)
        .Say("我", "小事，不值一提。")
        .Say("内心", "一米八！今天的日记就写这三个字。")
        .Say("我", "晚上来502吧。人多，她不敢怎么样。")
        .Say("墨枝", "好喵！给我留个离零食近的位置！")
        .Do("登记夜晚疯蝶出现计划", [this] { RegisterNightVisitPlan(); })
        .EvenWhenSkipped();
}

// The name comes from a field listed in Describe, so configured data can send another student.
// With no GameFlowManager the booking is silently dropped.
void Story_S6_QuenbyFenwizEncounter::RegisterNightVisitPlan() const {
    if (GameFlowManager::Instance) GameFlowManager::Instance->ScheduleNightVisit(fenwizStudentName, LatestVisitTurn);
}

}  // namespace afterhours
