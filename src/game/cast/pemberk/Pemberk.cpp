/*
 * Builds knock and room talks, and casts illusions from within the room talk. The chosen kind goes
 * through CastUntilEnough to ApplyHallucination, which passes the effect to the
 * HallucinationController singleton and, for the psychedelic kind, tries to add a gift. The number
 * of gifts given is kept in the saved state and checked against maxGiftPerTurn.
 */
#include "game/cast/pemberk/Pemberk.h"

#include <algorithm>

#include "game/cast/pemberk/HallucinationController.h"
#include "game/items/InventoryManager.h"
#include "game/settings/Reach.h"

namespace afterhours {

using namespace talk;

namespace {

// Shared by the field-failure and caught talks as the reply to being taken back.
constexpr auto BackOnOurFeet = "跌倒了，就一起爬起来！只要羁绊还在，膝盖上的灰也是勋章！";

}  // namespace

void PemberkSaveData::Describe(Fields& fields) {
    fields("baseSaveData", baseSaveData, Reach::StateText)("turnGiftCount", turnGiftCount, Reach::PerNight);
}

void Pemberk::Describe(Fields& fields) {
    CastMember::Describe(fields);
    fields("hallucinationGiftPrefab", hallucinationGiftPrefab)("maxGiftPerTurn", maxGiftPerTurn);
}

// A restored count is brought back into range: with a limit of 3, a stored 7 becomes 3 and -1
// becomes 0. The upper bound is at least 1, so a negative setting cannot put it below the lower
// one.
void Pemberk::AfterRestore() {
    state.turnGiftCount = Clamp(state.turnGiftCount, 0, std::max(1, maxGiftPerTurn));
}

// Both answers to the opening line, kind or dismissive, run on into the request to come in.
Talk Pemberk::BuildFirstKnock() {
    return {
        Looks(Face::Upset),
        Npc("唔……又发作了。生来便拥有这样一双眼睛，就是我的痛苦啊……"),
        Choice({
            {"你怎么了?",
             {
                 Looks(Face::Surprised),
                 Npc("别过来！封印松动了，沉睡在我眼中的“千回之瞳”就要醒了！",
                     "凡是与它对视的人，都将坠入永劫的幻境——连第二天的早读都起不来！",
                     "醒来吧！旋转吧！把这条走廊吞噬殆尽吧——哈啊啊啊！"),
                 Looks(Face::Neutral),
                 Npc("……不好意思，刚才入戏了。没吵着你吧？"),
             }},
            {"痛就滴眼药水", Npc("喂，我这儿正酝酿呢，你打什么岔！配合一下嘛，后面还有三页词儿呢。")},
        }),
        Looks(Face::Neutral),
        Npc("那个，能让我进去吗？你这儿人多，我对着镜子演了一晚上，连个鼓掌的都没有。"),
        Choice({
            LetIn("放他进门", Npc("フッ……運命の糸が、我らを結んだのだ！\n（哼……命运的丝线，已经把你我打成死结了！）")),
            TurnAway("拒绝进入",
                     Npc("さらばだ、友よ。我は闇へ還る……\n（别了，吾友。我将回归黑暗……声控灯怎么又亮了。）")),
        }),
    };
}

Talk Pemberk::BuildSecondKnock() {
    return {
        Npc("区区一扇门，休想击垮我！主角哪有不先吃几回闭门羹的！", "所以……这一回，可以赐予我“入室之许可”了吗？"),
        Choice({
            LetIn("让我们一起踏上征途。", Npc("你、你居然接我的词儿了！这就是羁绊吗——好烫，烫得我想再演一集！")),
            TurnAway("妈妈说不让我跟傻子玩。", Npc("呜……骂得好狠。下回我不装傻了还不行吗，我数学能考一百三呢……")),
        }),
    };
}

Talk Pemberk::BuildFieldFailKnock() {
    return {
        Looks(Face::Upset),
        Npc("任务……失败了。我念咒的工夫，东西全让人捡走了。这样的我，还能归队吗？"),
        SimpleChoice(Npc(BackOnOurFeet), Npc("是吗，伙伴终有一别。再相见，或许是十年之后……也可能是明早食堂。")),
    };
}

Talk Pemberk::BuildCaughtKnock() {
    return {
        Looks(Face::Upset),
        Npc("可恶，竟被敌方看穿了行踪！下次我会小心的——至少躲起来的时候不喊招式名。"),
        SimpleChoice(Npc(BackOnOurFeet), Npc("我懂。再好的伙伴，也要在下一个路口分别。你留守，我左转，那边有开水房。")),
    };
}

std::optional<RoomDialogueRoot> Pemberk::BuildRoomDialogue() {
    return RoomDialogueRoot{
        .PickIdleLine = AnyOf({
            "静まれ、我が瞳よ……！\n（安静点，我的魔眼……教官要听见了！）",
            "この世はすべて幻……宿題もな。\n（世间万物皆是幻影……作业也是。）",
            "ククク……今宵の月は、実に丸い。\n（呵呵呵……今夜的月亮，圆得像张葱油饼。）",
        }),
        .Options =
            {
                {"你是《瞌睡忍者》里的蚊香丸！", AboutTheNinja()},
                {"回锅社又炒冷饭啦？",
                 Npc("别这么说，人家多专一啊。一个系列出七部，七部都是第一部的重制版，这才叫最高级的幻术。")},
                {"对我施展幻术吧!", AskForAnIllusion()},
            },
        .LeaveLabel = "(不打扰他犯中二)",
    };
}

Talk Pemberk::AboutTheNinja() {
    return {
        Looks(Face::Happy),
        Npc("哈哈哈！在下隐姓埋名十七年，还是被你从眼睛上认出来了！",
            "如何？这张三分不羁、七分没睡醒的脸，有没有主角的派头？"),
    };
}

// The kind picked here is passed down and stays the same for every repeat.
Talk Pemberk::AskForAnIllusion() {
    return {
        Looks(Face::Happy),
        Npc("哦？竟有人主动要求中招！说吧，想要哪一种？本店现点现做。"),
        Choice({
            {"迷幻一点儿的", CastUntilEnough(HallucinationType::Psychedelic)},
            {"让人感知变快的", CastUntilEnough(HallucinationType::SpeedUp)},
        }),
    };
}

// The next round is built through Later, when the player asks for more; a direct call would
// recurse without end. The cast stands ahead of the question, so choosing a kind casts at least
// once.
Talk Pemberk::CastUntilEnough(HallucinationType type) {
    return {
        Do([this, type] { ApplyHallucination(type); }),
        Npc("要再来吗?"),
        Choice({{"再来!", Later([this, type] { return CastUntilEnough(type); })}, {"算了吧"}}),
    };
}

void Pemberk::ApplyHallucination(HallucinationType type) {
    HallucinationController* controller = HallucinationController::Instance;
    // A missing controller costs only the visible effect, and the psychedelic kind still goes on
    // to its gift.
    if (!controller) Log::Warning("[Pemberk] HallucinationController 不存在，幻术演出跳过");
    if (type == HallucinationType::SpeedUp) {
        if (controller) controller->ApplySpeedUp();
        return Log::Info("[Pemberk] 本次施放加速幻术，不赠送物品");
    }
    if (controller) controller->ApplyPsychedelic();
    TryGivePsychedelicGift();
}

void Pemberk::TryGivePsychedelicGift() {
    const ItemBase* gift = hallucinationGiftPrefab;
    // A reference into the saved state, so the increment below changes the stored count.
    int& given = state.turnGiftCount;
    if (!gift) return Log::Warning("[Pemberk] 未配置 hallucinationGiftPrefab，跳过迷幻赠品");
    if (given >= maxGiftPerTurn)
        return Log::Info("[Pemberk] 本回合迷幻赠品已达上限 ({0}/{1})，不再添加", given, maxGiftPerTurn);
    if (!InventoryManager::Instance) return Log::Warning("[Pemberk] InventoryManager 不存在，无法发放迷幻赠品");
    // The count goes up only after the item has been taken, so a refused gift uses up none of the
    // limit.
    if (!GiveItem(gift)) return Log::Warning("[Pemberk] 背包无法接收迷幻赠品：{0}", gift->itemName);
    ++given;
    Log::Info("[Pemberk] 迷幻幻术赠品已添加：{0} （本回合第 {1}/{2} 次）", gift->itemName, given, maxGiftPerTurn);
}

}  // namespace afterhours
