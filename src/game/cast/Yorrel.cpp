/*
 * Builds door and room conversations as Talk values. The four knock builders each end in a choice
 * between LetIn and TurnAway, and share helper talks where their scenes overlap. The room dialogue
 * returns a callback for idle lines next to options that are built up front. The cry is wrapped in
 * a lambda, so building a talk plays no sound.
 */
#include "game/cast/Yorrel.h"

#include <algorithm>
#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "game/items/ItemBase.h"
#include "game/settings/AudioManager.h"

namespace afterhours {

using namespace talk;

namespace {

constexpr int CatEarsBonus = 2;
constexpr float ScentChance = 0.34f;

}  // namespace

void Yorrel::Describe(Fields& fields) {
    CastMember::Describe(fields);
    fields("catEarsPrefab", catEarsPrefab)("lissopTag", lissopTag)("quenbyTag", quenbyTag);
    fields("yorrelCryClip", yorrelCryClip)("silenceFavorThreshold", silenceFavorThreshold);
}

// The bonus is a flat step: a base of 3 becomes 5 with one pair of ears or with several. The bag
// is counted on every call, so the bonus ends once the last pair has gone.
int Yorrel::GetEffectiveFieldAbility() const {
    return CastMember::GetEffectiveFieldAbility() + (CountInBag(catEarsPrefab) > 0 ? CatEarsBonus : 0);
}

// Holds the fuming effect without words, so callers put it in front of their own angry lines.
Talk Yorrel::LeopardAngryThen() {
    return Fumes({.duration = 0.38f, .shakeStrength = 16, .tintStrength = 0.48f, .shakeFrequency = 34});
}

// Whichever answer the player gives, the talk runs on to BuildEntryChoice, because that step
// stands after the first choice and not inside its branches.
Talk Yorrel::BuildFirstKnock() {
    return {
        Npc("岩猞。这个名字，想必你已经听说过了。"),
        Choice({
            {"没听说过",
             {
                 LeopardAngryThen(),
                 Npc("哼。", "果然如此吗。",
                     "哥重情重义，风度翩翩，爱护一切毛茸茸的东西，是全校课间的头号话题——居然还有人不认识哥！"),
                 Looks(Face::Neutral),
                 Npc("……抱歉，失态了。毛都炸了，容哥顺一顺。", "哥可以进去吗？",
                     "不是哥想进。是一个没有哥的房间，未免太寂寞了。"),
             }},
            {"听说过",
             {
                 Npc("……", "…………"),
                 PlayerSay("怎么了？"),
                 Npc("………………"),
                 PlayerSay("为什么不说……"),
                 Npc("别吵。哥刚才在记忆宫殿里翻“认识哥的人”那一层，连车库都找了，好像没有你。"),
                 Looks(Face::Happy),
                 Npc("偷偷仰慕，还不登记。呵，有点意思。", "哥可以进去吗？", "一个没有哥的房间，未免太无趣了。"),
             }},
        }),
        BuildEntryChoice(),
    };
}

Talk Yorrel::BuildEntryChoice() {
    return Choice({
        LetIn("让他进来", Npc("你很聪明。", "只用一眼就看出了哥的不凡，一般人得看两眼。",
                              "（他大步迈进屋，尾巴过了两秒才进完。）")),
        TurnAway("你跟隔壁班贾高冷是一家的吧",
                 {
                     LeopardAngryThen(),
                     Npc("哥跟那种人不一样！他是假高冷，哥老家海拔五千米，是真的又高又冷！你这是诽谤！",
                         "……终究是哥看错你了。（耳朵耷拉了下来）", "（他大摇大摆地走了，摆得比来的时候还用力。）"),
                 }),
    });
}

Talk Yorrel::BuildSecondKnock() {
    return {
        Npc("……"),
        PlayerSay("……"),
        Npc("…………"),
        PlayerSay("你…"),
        Npc("嘘。别出声，哥在读你的心。", "读到了。自从上次把哥关在门外，你就一直在后悔，茶不思，饭不想。",
            "无妨。凡人嘛，犯错是可以原谅的。", "毕竟不是谁都能像哥一样，从不出错。",
            "哥小学唯一一道错题，后来证实是答案印错了。", "好了，弥补的机会就在眼前。说出那句话吧。"),
        Choice({
            LetIn("抱歉，之前是我唐突，现在我需要你的帮助。",
                  Npc("一字不差。这是哥今天第六十九次料事如神。", "哦对了，料错的次数是零。你没问，但哥知道你想问。",
                      "（他昂首阔步地进了屋。）")),
            TurnAway("贾高冷都没你这么能装",
                     {
                         LeopardAngryThen(),
                         Npc("哼！", "哥早料到你会这么说。今天第六十九次料中。",
                             "这世上没人懂哥，除了哥最爱的那一位——每天早上在镜子里见。",
                             "所以哥今天依然一次都没错。（大摇大摆地走了）"),
                     }),
        }),
    };
}

Talk Yorrel::BuildCaughtKnock() {
    return {
        Npc("不出哥所料，你安排的那个位置，风险太高。哥当时不说，是想让你自己成长。", "……"),
        PlayerSay("怎么不说话"),
        Npc("抱歉，刚才在心算一个微分方程。", "解出来了。", "下次，把哥和咕噜藏在一起。",
            "风险能降低百分之四十二点五。跟他兜里有牛肉干没有任何关系。"),
        BuildBallChoice(),
    };
}

Talk Yorrel::BuildFieldFailKnock() {
    return {
        Looks(Face::Upset),
        Npc("抱歉，你托付的事，哥没办成。", "哥失败了。这是哥今年的第三次失败。", "这种滋味，让哥想起了一桩往事。",
            "那是前年三月十四日，晚上十一点零七分。",
            "哥发了条动态：“雪落下的时候，孤独也有了斑点。”没屏蔽班主任。她在班会上朗诵了。",
            "忘不掉。叫哥怎么忘得掉。"),
        Looks(Face::Neutral),
        Npc("……现在，哥可以进去了吗？", "哥不会再失败了。今年的名额已经用完了。"),
        BuildBallChoice(),
    };
}

Talk Yorrel::BuildBallChoice() {
    return Choice({
        LetIn("让他再进来", Npc("（他原地来了个后仰跳投，目送那颗不存在的球空心入网，晃着肩膀进了屋。）")),
        TurnAway("拒绝让他进入", Npc("（他胯下运了两下空气，晃过一名不存在的防守队员，一摇一摆地走了。）")),
    });
}

// Silence is built even when favour is too low for it, and favour is compared once, here: with the
// default threshold 80 passes and 79 does not. Idle lines are picked afresh whenever the callback
// runs, so this object must outlive the returned root.
std::optional<RoomDialogueRoot> Yorrel::BuildRoomDialogue() {
    return RoomDialogueRoot{
        .PickIdleLine = [this] { return PickIdle(); },
        .Options =
            {
                {"今天也是贾里贾气的呢", AboutHisPose()},
                {"为什么你要和我们一起研学?",
                 Npc("你想想，一场没有哥的研学，还有什么意义？", "所以哥来了，把意义给你们带来了。不用谢，顺路。")},
                {"岩猞闭嘴", Silence(), GetFavor() >= silenceFavorThreshold},
            },
        .LeaveLabel = "(让哥静静)",
    };
}

std::string Yorrel::PickIdle() const {
    // The presence test comes first, so no chance is rolled when neither tag is in the room. With
    // one present, about a third of the calls give the scent line and the rest fall through to the
    // ordinary pair.
    if (IsLissopOrQuenbyPresent() && Random::Chance(ScentChance))
        return "（抽了抽鼻子）这屋里，有一股熟悉的气息。是故人，还带着零食。";
    return Random::Pick(std::array{"有人爱打球，有人爱集邮。哥的爱好比较高级：欣赏哥这身毛。",
                                   "一个地方要是没有哥，就失去了意义。恭喜，502现在很有意义。"});
}

Talk Yorrel::AboutHisPose() {
    return {
        Looks(Face::Upset),
        Npc("高冷，只是哥众多侧面中的一面。哥是个多面体。", "世人只看见哥与众不同，",
            "却看不见哥也会为凡尘所困：哥也要补作业，哥换季也掉毛。", "哼，肤浅。"),
    };
}

// The cry needs its Do step because BuildRoomDialogue calls this while putting the options
// together; a direct call would sound at that moment.
Talk Yorrel::Silence() {
    return {Looks(Face::Surprised), Do([this] { PlayYorrelCry(); }), Npc("（岩猞悲鸣）")};
}

// One student with either tag is enough, and an empty room gives false.
bool Yorrel::IsLissopOrQuenbyPresent() const {
    const auto isFamiliar = [this](auto* each) { return each->HasTag(lissopTag) || each->HasTag(quenbyTag); };
    return std::ranges::any_of(StudentsInRoom(), isFamiliar);
}

void Yorrel::PlayYorrelCry() const {
    // An unset clip costs the sound alone, as the warning does not stop the talk.
    if (!yorrelCryClip) return Log::Warning("[Yorrel] 未配置岩猞悲鸣音效。");
    AudioManager::PlaySFX(yorrelCryClip, 1);
}

}  // namespace afterhours
