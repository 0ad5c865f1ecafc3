/*
 * Holds the lectures of a talking alpaca and the two menus of questions that lead to them. The
 * lectures are plain functions that return fixed scripts and touch no state. The menus and the two
 * inner choices pair them with flags in the save state, and those flags decide which questions are
 * open when a menu is next built. Building a talk sets no flag by itself; that waits until the
 * player reaches the step.
 */
#include "game/cast/Dumbrel.h"

namespace afterhours {

using namespace talk;

namespace {

using Asked = DumbrelSaveState;

Talk WhatCreationIs() {
    return Npc("从前，“创作”是个很窄的词，窄得只站得下作家、画家，和他们的胡子。",
               "如今它宽多了：凡是你把心里的东西搬到外面来，都算。",
               "写日记是创作，给喜欢的游戏做模组是创作，给课本插图添一副墨镜也是。",
               "哪怕有人做了个古怪的校园游戏，让羊驼半夜敲门讲哲学——那也是创作。",
               "创作正在从少数人的本事，变成大家的日常。我认为这比苜蓿还好。");
}

Talk WhatSeriousnessIs() {
    return Npc("严肃性，就是作品里和劳动连着的那一部分：人怎么干活，怎么过日子。它跟板不板脸没有关系。",
               "老实说，这个定义准不准，我也没有把握。我只是长了一张很有把握的脸。",
               "它大概值得琢磨一辈子。羊驼能活二十年，我得抓紧。");
}

// 它俩 means this and 严肃性. The first three questions open together, so a player may hear this before
// WhatSeriousnessIs has explained the other half.
Talk WhatEntertainmentIs() {
    return Npc("就是脱离了劳动的那一部分。长久以来，它俩像两个上课爱讲话的同学，被调到了教室的两头。");
}

// 罚抄 is the example of work that isn't one's own, and OnNeither comes back to it, so change the
// two together.
Talk HowTheyRelate() {
    return Npc("问题出在劳动上。当你干的活不属于你，干完也不知道图什么，这就叫异化。比如罚抄。",
               "干活成了受罪，快乐就只好另找时间。于是娱乐和劳动分了家。",
               "严肃性判给了劳动，娱乐性判给了周末，从此见面都装不认识。",
               "可在真正的创作里，它们是同一件事：你越认真就越快活，越快活就越认真。",
               "所以，要有真正的创作，先得有不被异化的劳动。我驮书是自愿的，你看我多精神。");
}

Talk ByExample() {
    return Npc("比如民歌。插秧的人直起腰来吼一嗓子，唱的是生计，图的是痛快，两样都在里头。",
               "不过时代变了，你总不能在考场上喊号子。今天的人，得找到今天的唱法。");
}

Talk ByAnalogy() {
    return Npc("我不喜欢用类比讲道理。类比就像拐杖，拄久了就……糟糕，已经用上了。那就试试吧。",
               "在很远很远的将来，严肃性和娱乐性的区别，就好比番茄和西红柿。",
               "那时的孩子听说古人为此吵过架，会问：那最后到底是拿哪个炒的蛋？");
}

// A list of steps rather than a single Npc call, because the player speaks three times in the
// middle. The surprised and happy faces around it are set by OfferWaysToExplain.
Talk TheRebuttal() {
    return {
        Npc("？", "好，请讲。我把两只耳朵都竖起来了。"),
        PlayerSay("我玩游戏就是图一乐。"),
        PlayerSay("搞笑游戏也非得有严肃的部分？"),
        PlayerSay("难道什么作品都得升华主题？"),
        Npc("可是你在一个搞笑游戏里，放着零食不吃，跟羊驼辩论到了现在。请问你乐不乐？",
            "我也反对硬升华。扶老奶奶过个马路，结尾非要“啊，人生”，那不叫严肃，叫凑字数。",
            "我是说，它们俩得互相朝对方走。严肃的，别老端着；好玩的，也不必怕自己有分量。",
            "而要走到一块儿，劳动本身得先变个样子。", "你玩过沙盒游戏吧？挖一宿的矿，种一宿的地，砌一宿的墙。",
            "没人发工资，没人点名，你妈来拔网线你还跟她急。",
            "那明明全是活儿。可房子是你想盖的，盖好了也是你的，于是它就成了玩。",
            "哪天真实的劳动也是这样，劳动和娱乐就是一回事了。到时候，我这番话可以拿去垫桌脚。"),
    };
}

// Sums up the answers to the first three questions, down to his doubt about 严肃性. A definition
// changed there must be changed here as well.
Talk TheDefinitionsAgain() {
    return Npc("当然可以。把咽下去的东西再嚼一遍，正是我的专长。", "第一，创作：把心里的东西搬到外面来。",
               "它从前是少数人的事，现在人人有份。日记算，模组算，你的检讨书勉强也算。",
               "第二，严肃性：作品里和劳动连着的那一部分。", "这一条我仍然没有十足的把握，请用铅笔记。",
               "第三，娱乐性：作品里脱离了劳动的那一部分。", "它和劳动分开得太久，久到大家以为它们天生就不是一家。",
               "就这三条。不考，所以你也许真能记住。");
}

Talk WhyItIsSo() {
    return Npc("为什么会这样？",
               "数学题的条件是不动的。小明说好每分钟走六十米，就绝不会半路去买烤肠，所以答案只有一个。",
               "现实里的小明会买烤肠。条件一直在变，也从来没人给全，答案自然不止一个。",
               "在铁打的规律和明摆着的谬误之间，有好大一片草场，长满了“不一定”。",
               "可人受不了“不一定”，心里悬着就睡不着。于是挑一个结论，当枕头用。",
               "挑哪一个，要看他走过什么路，吃过什么亏。经历不同，脖子就往不同的方向歪。",
               "所以两个人吵得面红耳赤，也许谁都没算错，只是枕头不一样高。");
}

Talk OnSeekingKnowledge() {
    return Npc("好选择。我背上这几本可以借你，缺的那个角是我饿的时候弄的。",
               "知识是什么？是前人的实践，晒干了，捆好了，留给你过冬的。",
               "别人摔了一辈子的跟头，你一节课就能学完。天底下没有更划算的事。",
               "但干草终究是去年的草。世界天天在长，书印出来的那一刻就慢了一步。",
               "总有一天你会碰上一道题，翻到书的最后，答案写着“略”。", "那不是编书的人偷懒，是他也没到过那里。",
               "过去的规律可以读，未来的规矩，得由我们自己来写。");
}

Talk OnPractice() {
    return Npc("好选择。我就是靠实践才知道，旋转门不适合羊驼。", "别把实践想窄了，它不光是插秧、炼钢、拧螺丝。",
               "看，听，问，吵架，和好，凡是你跟世界打的交道，都是实践。", "你今晚每开一次门，也是。",
               "规律不是钉在墙上的标本。它是活的，一直在跑。",
               "你伸手去碰世界，世界顶你一下，就在那一下里，你瞥见了它的尾巴。",
               "碰得多了，你就不只是在看它跑——你已经跟它跑在一起了。");
}

Talk OnNeither() {
    return Npc("也很好。", "没有谁规定人必须时刻上进。被逼着去求知、去实践，那不就又成罚抄了吗。",
               "累了就歇着，歇着也是正经的选择。我每天有八个小时，就只是站着。");
}

Talk HisStance() {
    return Npc("我？我是一个虚拟角色。几笔线条，一堆台词，连这身毛都是填的色。",
               "我没有立场。我站在这儿，是因为有人把我摆在了这儿。",
               "要紧的是你的立场。不是屋里这位同学——是屏幕前面的，你。",
               "游戏一关，我就不说话了。可你还会站起来，走出去，遇见很多事，做很多决定。",
               "真正能改变世界的是你。……顺便，坐直一点，脖子要紧。这方面我是专家。");
}

}  // namespace

std::vector<RoomDialogueOption> Dumbrel::QuestionsOnCreation() {
    // Read once, as the list is built. With creation and seriousness asked but not entertainment
    // it is false, and the last three questions stay shut.
    const bool knowsTheTerms = state.Layer1Complete();
    return {
        Once("创作是指什么？", &Asked::topic1_creation, WhatCreationIs()),
        Once("严肃性是指？", &Asked::topic1_serious, WhatSeriousnessIs()),
        Once("娱乐性是指？", &Asked::topic1_entertain, WhatEntertainmentIs()),
        Once("如何去理解创作中娱乐性与严肃性的关系？", &Asked::topic2_relation, HowTheyRelate(), knowsTheTerms),
        Once("你讲的太抽象了，有哪些方法可以帮助我理解吗？", &Asked::topic2_method, OfferWaysToExplain(),
             knowsTheTerms),
        Once("可以和我再讲讲定义吗？", &Asked::topic2_redefine, TheDefinitionsAgain(), knowsTheTerms),
    };
}

// These questions don't go through Once, so asking one doesn't take it off this list. The second
// opens after the first has set topic4_whyAsked; the last is open from the start and leaves no
// mark.
std::vector<RoomDialogueOption> Dumbrel::QuestionsOnKnowledge() {
    return {
        {"为什么会这样？", Talk{Note(&Asked::topic4_whyAsked), WhyItIsSo()}},
        {"那么我该怎么做？", OfferWaysToLive(), state.topic4_whyAsked},
        {"你是什么立场。", HisStance()},
    };
}

Talk Dumbrel::OfferWaysToExplain() {
    return {
        Npc("抱歉，脖子长的动物，讲话容易不接地气。你想让我换哪种讲法？"),
        Choice({
            {"举例", {Note(&Asked::topic3_example), ByExample()}},
            {"类比", {Note(&Asked::topic3_analogy), ByAnalogy()}},
            {"我要反驳你", {Note(&Asked::topic3_refute), Looks(Face::Surprised), TheRebuttal(), Looks(Face::Happy)}},
        }),
    };
}

// Nothing here clears the flags of the other two ways, so a player who asks again and chooses
// differently ends up with more than one set.
Talk Dumbrel::OfferWaysToLive() {
    return {
        Npc("路有两条：求知，或者实践。两条都通，你更喜欢哪一条？"),
        Choice({
            {"求知", {Note(&Asked::topic4_seekKnowledge), OnSeekingKnowledge()}},
            {"实践", {Note(&Asked::topic4_practice), OnPractice()}},
            {"我哪一种都不喜欢", {Note(&Asked::topic4_neither), OnNeither()}},
        }),
    };
}

}  // namespace afterhours
