/*
 * Gives a boastful character whose idle lines depend on how full the room is and whose love story
 * depends on favor. The knock talks share two pieces: ArrogantAngryThen opens an offended reply,
 * and BuildReturnChoice closes the talks after a failed mission and after being caught. In the
 * room, PickIdle runs when a line is wanted, while BuildLoveBranch settles on its version as the
 * dialogue is built. The class keeps no progress of its own, so its choices rest on favor, the
 * students in the room and chance.
 */
#include "game/cast/Strallow.h"

#include <array>

#include "engine/core/Fields.h"
#include "engine/core/Random.h"

namespace afterhours {

using namespace talk;

namespace {

// Leaves 66% for the two ordinary lines in PickIdle, so in a sparse room the three lines come up
// about a third of the time each.
constexpr float EmptyRoomChance = 0.34f;

}  // namespace

void Strallow::Describe(Fields& fields) {
    CastMember::Describe(fields);
    fields("sparseThreshold", sparseThreshold)("loveFavorThreshold", loveFavorThreshold);
}

// Returns a step to put in front of the spoken lines, so that the shake and tint come before the
// words they belong to.
Talk Strallow::ArrogantAngryThen() {
    return Fumes({.duration = 0.34f, .shakeStrength = 14, .tintStrength = 0.38f, .shakeFrequency = 30});
}

Talk Strallow::BuildFirstKnock() {
    return {
        Npc("站在你面前的，是整个高二最有格调的男人。头上这个不是水桶，是王冠。",
            "《三路争锋》职业打野，葛浆客。战队还没联系我，但那是他们的问题。"),
        Choice({
            TurnAway("那又如何", {ArrogantAngryThen(), Npc("呵，已经很久没人敢这么跟我说话了。上一个是我妈，今天早上。",
                                                           "燕雀安知鸿鹄之志哉！这句要考的，你记一下。",
                                                           "无所谓，我有的是地方去。楼梯间信号就挺好。")}),
            {"巧了，我也玩《三路争锋》",
             {
                 Looks(Face::Happy),
                 Npc("哦？那你该听过我的无鞘剑仙。一招“横扫千军”，扫得比我做值日干净多了。",
                     "既然是同道中人，来我车队打一把？五排，就差四个了。"),
                 Choice({
                     LetIn("放他进来一起打",
                           {PlayerSay("那进来一起打吧."), Npc("你就负责喊“厉害”。看全服第一打野怎么带你飞。")}),
                     TurnAway("置之不理", {PlayerSay("算了吧。我自己玩就行。"),
                                           Npc("也是，萤火之光，怎敢与皓月同屏。你有压力，我理解。",
                                               "高处不胜寒啊。无敌的人，注定只能单排。")}),
                 }),
             }},
        }),
    };
}

Talk Strallow::BuildSecondKnock() {
    return {
        Looks(Face::Upset),
        Npc("烦死了，手机让教官收了。手上这个是模型机，拿着找找手感。",
            "让我上你屋玩会儿，不然太无聊了，我都快想去拖地了。"),
        SimpleChoice(
            Npc("有眼光。", "你这个人，我认可了。全服能得到我认可的，不超过两百万。"),
            {ArrogantAngryThen(), Npc("说句实话啊。", "你不会真以为你这屋多好玩吧？我也就是路过，路过了四趟而已。",
                                      "真能装。在我面前装，你这叫班门弄斧。")}),
    };
}

Talk Strallow::BuildFieldFailKnock() {
    return {
        Looks(Face::Upset),
        Npc("谁能想到，堂堂全服第一打野，也有打野失败的一天。主要是走廊延迟太高。",
            "不过你放心，这种失误，我一辈子只犯一次。以前那些不算。"),
        BuildReturnChoice(),
    };
}

Talk Strallow::BuildCaughtKnock() {
    return {Npc("区区教官，也想拦住我？八百字检讨，我十分钟就写完了，都是背熟的。"), BuildReturnChoice()};
}

// Shared by BuildFieldFailKnock and BuildCaughtKnock, so a change to either answer shows in both
// talks. The first argument is his reply to being let in, the second to being refused.
Talk Strallow::BuildReturnChoice() {
    return SimpleChoice(Npc("明智。跟紧了，我带你们再创辉煌——先让我坐会儿。"),
                        {ArrogantAngryThen(), Npc("你没救了。把核心踢了，我看你们拿什么打野！点投降吧！")});
}

std::optional<RoomDialogueRoot> Strallow::BuildRoomDialogue() {
    // The idle line is handed over as a lambda, so the room is counted at the moment a line is
    // picked and not when the dialogue is built.
    return RoomDialogueRoot{
        .PickIdleLine = [this] { return PickIdle(); },
        .Options = {{"听说你的恋爱经历很丰富。", BuildLoveBranch()}, {"你怎么这么爱玩无鞘剑仙？", AboutHisHero()}},
        .LeaveLabel = "(随他装去)",
    };
}

std::string Strallow::PickIdle() const {
    // IsSparse is tested first, so in a fuller room no chance is rolled and the remark about
    // emptiness cannot appear.
    if (IsSparse() && Random::Chance(EmptyRoomChance)) return "你这屋也太空了，连个给我捧场的都凑不齐。";
    return Random::Pick(std::array{"你这儿真没什么可干的。……别看拖把，我不是那个意思。",
                                   "你的战绩我看了。怎么说呢，野怪见了你，都觉得今天放假。"});
}

Talk Strallow::BuildLoveBranch() {
    // The limit itself still refuses: with the default of 60, favor 60 gets the brush-off and 61
    // the story. The branch is fixed when the dialogue is built, so favor gained later takes
    // effect at the next build.
    if (GetFavor() <= loveFavorThreshold) {
        return {Npc("葛浆客:这话说得好，我爱听。"), PlayerSay("快具体讲讲。"),
                Npc("葛浆客:我的过去，岂是你能打听的？咱俩亲密度不够，回去再刷刷。")};
    }
    return {
        Looks(Face::Happy),
        Npc("葛浆客:既然是你问……不错，我确实是个有故事的人。"),
        PlayerSay("快具体讲讲。"),
        Npc("葛浆客:想当年，我也只是个普通人，跟你差不多。可能比你强点。",
            "葛浆客:是《三路争锋》，让我认识了几十个，不，上百个女生。有的还通过了好友申请。",
            "葛浆客:这一切，都要从几年前的那个夏天说起……", "葛浆客:算了，就你一个听众，浪费。等屋里人多了我再开讲。"),
    };
}

Talk Strallow::AboutHisHero() {
    return {
        Npc("葛浆客:刚入坑那会儿，有个同学跟我说，这英雄打野厉害。",
            "葛浆客:我信了。从此日也练，夜也练，做值日的时候都在用拖把练连招。",
            "葛浆客:练到第三千把，我终于看清了他真正的实力——", "葛浆客:全游戏倒数第二。那同学是瞎说的。"),
        Looks(Face::Upset),
        Npc("葛浆客:可那时候，我已经离不开他了。别的英雄，我一个都不会。"),
        Looks(Face::Happy),
        Npc("葛浆客:所谓人剑合一，大概就是这种境界吧。"),
    };
}

bool Strallow::IsSparse() const {
    // std::ssize gives a signed count, which compares cleanly with the int threshold. By default
    // four students still count as sparse and five do not.
    return std::ssize(StudentsInRoom()) <= sparseThreshold;
}

}  // namespace afterhours
