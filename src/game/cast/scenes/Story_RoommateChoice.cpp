/*
 * Leads through one chain of dialogue to a choice between three roommates and records the answer
 * in GameFlowManager. Each method builds its stretch and attaches the next, from the empty
 * classroom through the quarrel to TheChoice, where the tree splits and each branch ends after its
 * own reaction.
 */
#include "game/cast/scenes/Story_RoommateChoice.h"

#include "engine/core/Log.h"
#include "game/run/GameFlowManager.h"

namespace afterhours {

void Story_RoommateChoice::Describe(Fields& fields) {
    CodeBasedNodeGraph::Describe(fields);
    fields("img_EmptyClassroom", img_EmptyClassroom)("img_OmbrelRight", img_OmbrelRight);
    fields("img_OmbrelTongue", img_OmbrelTongue)("img_TarvaneInvite", img_TarvaneInvite);
    fields("img_OmbrelArgue", img_OmbrelArgue)("img_TarvaneArgue", img_TarvaneArgue);
    fields("img_QuenbyAppear", img_QuenbyAppear)("img_AcceptOmbrel", img_AcceptOmbrel);
    fields("img_AcceptTarvane", img_AcceptTarvane)("img_AcceptQuenby", img_AcceptQuenby);
}

// Builds every later stretch as well, through the nested Then calls; Head turns the end of the
// chain back into its start.
CodeNode* Story_RoommateChoice::BuildStoryTree() {
    return NewDialogue("我", "（背着一书包家当，走进教室）", img_EmptyClassroom)
        .Say("内心", "今天研学。闹钟还没响我就醒了，上学十一年头一回。")
        .Say("内心", "酒店是两人一间。也不知道有没有人想跟我住……")
        .Say("内心", "得，人都下楼集合了。我不会要跟教官拼房吧。")
        .Say("？？？", "这位壮士，何不回头看看？")
        .Say("我", "？")
        .Then(OmbrelAsks())
        .Head();
}

CodeNode& Story_RoommateChoice::OmbrelAsks() {
    return NewDialogue("楚侯", "正是在下！我在讲台底下蹲了二十分钟，就为了这一下！", img_OmbrelRight)
        .Say("楚侯", "研学啊兄弟！我激动得昨晚把书包收拾了六遍！")
        .Say("楚侯", "两岸猿声啼不住，今晚作业不用做！")
        .Say("楚侯", "为了今晚，我养精蓄锐了仨星期，连课上都在补觉。", img_OmbrelTongue)
        .Say("楚侯", "怎么样，跟兄弟住一屋？你不答应，我这舌头就不收回去了。")
        .Say("我", "行啊，那咱俩就——")
        .Say("我", "（话没说完，一条很结实的胳膊横了过来）", img_TarvaneInvite)
        .Then(TheQuarrel());
}

CodeNode& Story_RoommateChoice::TheQuarrel() {
    return NewDialogue("锚叔", "且慢！兄弟，今晚跟锚叔去追星吧！", img_TarvaneInvite)
        .Say("楚侯&我", "啊？")
        .Say("楚侯", "追哪个星？那荒郊野岭的，还有人开演唱会？")
        .Say("我", "他说的是天上那种。架个相机，拍一宿夜景。")
        .Say("楚侯", "哦，夜观天象啊。那你带俩哑铃干什么？")
        .Say("锚叔", "压三脚架。兄弟，跟俺住一屋，半夜起来拍照多方便！")
        .Say("楚侯", "岂有此理！先来后到懂不懂？我腿都蹲麻了！", img_OmbrelArgue)
        .Say("锚叔", "论先来？俺开学头一天就约过他了！再说你那蹲姿根本不标准！", img_TarvaneArgue)
        .Say("墨枝", "别吵啦别吵啦，本喵有个公平的办法：他跟我住喵。", img_QuenbyAppear)
        .Say("楚&锚", "不行！！")
        .Say("楚侯", "选我！《撤离前线》我带你飞，垃圾桶都让你先翻！")
        .Say("锚叔", "选俺！你想玩啥俺陪你玩啥，输了的才做俯卧撑！")
        .Say("墨枝", "本喵什么都不会，就是想跟你一块儿玩。说吧，今晚和谁住喵？")
        .Then(TheChoice());
}

// Each branch opens with the node from Pick, so the roommate is recorded before the reaction is
// heard. Calling Pick three times records nothing yet, as it only makes nodes.
CodeNode& Story_RoommateChoice::TheChoice() {
    CodeNode& ombrel = Pick("楚侯").Say("楚侯", "桃花潭水深千尺，不及兄弟选我值！靠窗的床归你！", img_AcceptOmbrel);
    CodeNode& tarvane = Pick("锚叔").Say("锚叔", "有眼光！等着吧兄弟，今晚俺给你拍一整条银河！", img_AcceptTarvane);
    CodeNode& quenby = Pick("墨枝")
                           .Say("墨枝", "好耶！本喵不战而胜！", img_AcceptQuenby)
                           .Say("楚侯", "不——！")
                           .Say("锚叔", "不————！！")
                           .Say("疯蝶", "不————————！！！（声音来自窗外的草丛）");
    return NewChoices("今晚你想和谁一起住？",
                      {{"和楚侯一起住", ombrel}, {"和锚叔一起住", tarvane}, {"和墨枝一起住", quenby}});
}

// The name is copied into the lambda because the node is played after this call has returned. It
// also goes into the node's own label.
CodeNode& Story_RoommateChoice::Pick(const std::string& roommateName) {
    return NewEffectNode("选" + roommateName, [roommateName] { SaveRoommateChoice(roommateName); });
}

// Static, since it needs nothing but the name. Without a GameFlowManager nothing is recorded or
// logged, and the dialogue still goes on.
void Story_RoommateChoice::SaveRoommateChoice(const std::string& roommateName) {
    if (!GameFlowManager::Instance) return;
    // The three names passed in are spelled as in Story_FakeEnding::LookAtRoommate, which compares
    // whole strings.
    GameFlowManager::Instance->SetChosenRoommate(roommateName);
    Log::Info("<color=orange>[剧情]</color> 已记录同住室友：{0}", roommateName);
}

}  // namespace afterhours
