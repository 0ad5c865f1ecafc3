// What 獾獾 says.

#include "game/cast/marbolt/Marbolt.h"
#include "game/items/ItemBase.h"

namespace afterhours {

using namespace talk;

// Holds the effect alone; the caller supplies the words that follow.
Talk Marbolt::BearAngryThen() {
    return Fumes({.duration = 0.34f, .shakeStrength = 14, .tintStrength = 0.4f, .shakeFrequency = 30});
}

// Both answers to the opening question meet again at the request to come in. The refusals nest:
// milk, banana, then the two together, each offer reached by turning down the one before. The
// whole tree is built in this one call, so gifts and progress changes have to wait in Do steps.
Talk Marbolt::BuildFirstKnock() {
    return {
        Looks(Face::Happy),
        Npc("晚上好！来瓶熊牌牛奶吗？香蕉味儿的！", "蕉香浓郁！拧开盖儿，三层楼的猴都得醒！"),
        Choice({
            {"哪来的奶？", Npc("当然是我们熊家自己的奶厂。厂长是我二舅，奶牛是外聘的。",
                               "配料表八十多行，保证不含任何天然成分！香蕉本蕉来了都得问一句：这是谁？")},
            {"真好喝吗？",
             Npc("那还有假？我每天一大碗，碗比我脸都大。", "喝了还长个儿！你看我，去年这时候还挂在别人书包上呢。")},
        }),
        Looks(Face::Neutral),
        Npc("能让我进去吗？我背了整整一箱，带子快把我勒成两头熊了。"),
        Choice({
            {"放他进来", {MovesIn(false), Npc("熊牌牛奶，开门就来！一口下去，没心没肺到天亮！")}},
            {"拒绝进入", BuildMilkOfferAfterRejectBranch()},
        }),
    };
}

// Taking the bottle still keeps him outside: LeavesForGood rejects the knock, finishes his story
// and hands over the milk, so no second knock follows.
Talk Marbolt::BuildMilkOfferAfterRejectBranch() {
    return {
        Looks(Face::Surprised),
        Npc("别关别关，爪子还在门缝里！不进也行，我送你一小瓶。", "试喝装，不要钱，不办卡。想不想要？"),
        Choice({
            {"想",
             {Looks(Face::Happy), LeavesForGood({milkItem}), Npc("有品位！喝完你就会爱上它，以后泡面都想拿它泡。")}},
            {"不想", BuildBananaOfferBranch()},
        }),
    };
}

Talk Marbolt::BuildBananaOfferBranch() {
    return {
        Looks(Face::Upset),
        Npc("你不爱喝奶？", "没关系，《推销手册》第二页写了，这时候要保持微笑。"),
        Looks(Face::Happy),
        Npc("我还有香蕉！新鲜的，弯度都是一根一根挑过的。", "来一根，想不想？"),
        Choice({
            {"想", {LeavesForGood({bananaItem}), Npc("有品位！多吃水果身体好。皮记得还我，那是我明天的帽子。")}},
            {"不想", BuildMealOfferBranch()},
        }),
    };
}

// This is the one offer whose refusal runs LeavesSadly, and so the one way from the first knock to
// a second.
Talk Marbolt::BuildMealOfferBranch() {
    return {
        Looks(Face::Surprised),
        Npc("我懂了，你是嫌少。", "没关系，手册还有最后一页。二舅不在，我做主了！"),
        Looks(Face::Happy),
        Npc("香蕉，加熊牌牛奶，两样全给你！买零送二！", "至尊熊熊套餐，想不想？你想，你肯定想。"),
        Choice({
            {"想", {LeavesForGood({bananaItem, milkItem}), Npc("可算心动了！左手香蕉右手奶，没有顾客拿不下来！")}},
            {"不想",
             {LeavesSadly(), Npc("没了。我没别的能送了。手册再往后翻，就是定价和条形码了。",
                                 "熊很难过。熊走了。熊会走得很慢，万一你想叫住熊。")}},
        }),
    };
}

Talk Marbolt::BuildSecondKnock() {
    // Built ahead because the outer choice takes it in as its refusal branch. It takes two
    // refusals to send him off, and then LeavesForGood gets no gifts.
    const Talk lastTry{
        Looks(Face::Sad),
        Npc("真不要吗？求你了，就一小口。闻一下瓶盖也算我业绩。"),
        Choice({
            {"放他进门", {MovesIn(true), Npc("你不会后悔的！顶级品质，假一赔熊！")}},
            {"拒绝进入",
             {BearAngryThen(), Npc("一口！你连一口都不肯喝！我今年冬眠都要梦见你，在梦里接着推销！"), LeavesForGood()}},
        }),
    };
    // Letting him in at either choice passes true to MovesIn, which makes later feed rewards
    // premium.
    return {
        Looks(Face::Happy),
        Npc("熊又来了！熊在楼梯间想通了。", "不是你的问题，是产品配不上你。所以这回，我带了更好的！",
            "高级熊牌牛奶，瓶子上的熊都戴王冠！尝尝？"),
        Choice({
            {"放他进门", {MovesIn(true), Npc("高级熊牌，高级在哪？喝了再说，别问熊啊！")}},
            {"拒绝进入", lastTry},
        }),
    };
}

// LetIn stands in for MovesIn here and in the two talks below, so a premium flag won earlier is
// kept. MovesIn(false) would clear it.
Talk Marbolt::BuildMissionSuccessReturnDialogue() {
    return {
        Looks(Face::Happy),
        Npc("熊回来啦！", "满载而归，毛色发亮，顺路还发展了两个经销商。", "让我进去吧？"),
        Choice({
            LetIn("放他进门", Npc("状态好极了！奶也有，蕉也有，今晚啥都不用愁！")),
            TurnAway("拒绝进入", Npc("那我先上别处溜达溜达，四楼的市场还是一片空白。")),
        }),
    };
}

Talk Marbolt::BuildFieldFailKnock() {
    return {
        Looks(Face::Upset),
        Npc("你听我解释。我走到半路，看见好大一棵香蕉树。", "等我回过神来，熊已经在树上了。",
            "是塑料的。我啃到第三根才敢确定。", "没办法，香蕉对我的吸引力实在太大了。",
            "大熊也是。树旁边有头特别大的熊，我跟他聊了半天，特投缘。保洁阿姨说那是镜子。"),
        Looks(Face::Happy),
        Npc("总之，这趟野是打砸了，可我还会调香蕉奶呀！", "让我回去吧。"),
        Choice({
            LetIn("放他进门", Npc("一日蕉情，终生难忘！你这个朋友，熊蕉定了！")),
            TurnAway("拒绝进入", Npc("那我找那头大熊去。他懂我，我一哭他也哭。")),
        }),
    };
}

Talk Marbolt::BuildCaughtKnock() {
    return {
        Looks(Face::Happy),
        Npc("没事了！我给教官递了瓶奶，他写着写着处分，就改成写订单了。", "你呢，要不要也再来点儿？"),
        Choice({
            LetIn("放他进门", Npc("熊牌牛奶，教官喝了都稍息！")),
            TurnAway("拒绝进入", Npc("那我回去接着给教官续杯。他喝到第六瓶了，已经开始跟我聊童年了。")),
        }),
    };
}

std::optional<RoomDialogueRoot> Marbolt::BuildRoomDialogue() {
    return RoomDialogueRoot{
        .PickIdleLine = AnyOf({"香蕉什么味儿，熊最清楚。弯弯的味儿。", "牛奶什么味儿，熊最清楚。香蕉味儿。"}),
        .Options = {{"来瓶香蕉奶", BuildMilkRoomBranch()}, {"来支舞吧", BuildDanceBranch()}},
        .LeaveLabel = "(先不打扰它备货)",
    };
}

// The claim flag is read while the talk is being built, so one of the two prepared replies goes in
// and the other is dropped. The items themselves are handed over when the Do step plays.
Talk Marbolt::BuildMilkRoomBranch() {
    const Talk handsOver{
        Do([this] { ClaimRoomPair(); }),
        Looks(Face::Happy),
        Npc("唉，你都这么诚恳了。一瓶奶，一根蕉，拿好，别让我二舅知道。"),
    };
    const Talk hasNoMore{Looks(Face::Upset), Npc("今天给过你啦。你看，包都空了，倒过来只能抖出熊毛。")};
    return {
        Npc("你得先给我点吃的，我才有劲儿补货。吃的换奶，喝的换蕉，这叫供应链。"),
        Choice({
            {"真得给我点儿", state.roomPairClaimed ? hasNoMore : handsOver},
            {"行吧", Npc("你再考虑考虑。熊不急，熊的肚子有点急。")},
        }),
    };
}

// The dance starts between the two lines and runs on until OnAfterRoomDialogueEnd stops it or the
// component is disabled. If no dancer is found, a warning is logged and the lines still play.
Talk Marbolt::BuildDanceBranch() {
    return {Npc("行。"), Do([this] { TryPlayDance(); }), Npc("（开始跳舞）")};
}

}  // namespace afterhours
