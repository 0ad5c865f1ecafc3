/*
 * Plays a character who hands out food and drink, at the door and in the room. The Build methods
 * lay out the talks, and the gifts and counts inside them happen as steps, when the talk gets
 * there. Two of the room's options open only while the supplies are short and the matching count
 * in `state` is below its limit. The same test for short supplies switches his rationing effect at
 * the end of a turn.
 */
#include "game/cast/Cradwen.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/items/InventoryManager.h"
#include "game/night/effects/DecayRateModifierEffect.h"
#include "game/settings/Reach.h"

namespace afterhours {

using namespace talk;

namespace {

constexpr int ConsolationCandies = 3;
constexpr float CrowdRemarkChance = 0.5f;

}  // namespace

void CradwenSaveData::Describe(Fields& fields) {
    fields("baseSaveData", baseSaveData, Reach::StateText)("giftCount", giftCount, Reach::PerNight);
    fields("stateAidCount", stateAidCount, Reach::PerNight);
}

void Cradwen::Describe(Fields& fields) {
    CastMember::Describe(fields);
    fields("snowCakePrefab", snowCakePrefab)("waterPrefab", waterPrefab);
    fields("milkCandyPrefab", milkCandyPrefab)("nubbelMilkPrefab", nubbelMilkPrefab);
    fields("lowSupplyThreshold", lowSupplyThreshold)("crowdedThreshold", crowdedThreshold);
    fields("maxGiftCount", maxGiftCount)("maxStateAidCount", maxStateAidCount);
    fields("aidFoodQty", aidFoodQty)("aidDrinkQty", aidDrinkQty);
}

// The refusal begins with a neutral face because TurnAway has already set an upset one, which
// would otherwise stay while he hands over the candies.
Talk Cradwen::BuildFirstKnock() {
    return {
        Looks(Face::Happy),
        Npc("蜜昀:哈喽哈喽！502的各位观众，晚上好呀！", "蜜昀:是我，小蜜罐！场上踢中场，场下管粮仓。",
            "蜜昀:我妈给我塞了半书包吃的，拉链都快崩了。一块儿消灭点儿？"),
        Choice({
            LetIn("那感情好，快请进。",
                  {Npc("蜜昀:好嘞，抢着吃才香！雪饼一块，直塞，接好喽——"), Gives(snowCakePrefab, 1)}),
            TurnAway("不了谢谢。", {Looks(Face::Neutral), Npc("蜜昀:行，人可以不进，球必须得进。这三颗奶糖你拿着！"),
                                    Gives(milkCandyPrefab, ConsolationCandies)}),
        }),
    };
}

Talk Cradwen::BuildSecondKnock() {
    return {
        Npc("蜜昀:一个人待着太没劲了，我跟墙练传球，墙都不想理我了。带我一个呗？"),
        Choice({
            LetIn("请他进来", {Npc("蜜昀:替补登场！正好我带了甜牛奶，来一瓶，中场补给！"), Gives(nubbelMilkPrefab, 1)}),
            TurnAway("委婉拒绝", Npc("蜜昀:不方便呀？没事没事，我去别的屋问问还缺不缺人。")),
        }),
    };
}

Talk Cradwen::BuildFieldFailKnock() {
    return {
        Looks(Face::Sad),
        Npc("蜜昀:对不住啊兄弟，这把赖我。面对空门，我一脚给踢飞了。", "蜜昀:下回我一定先抬头看人，再低头带货。"),
        SimpleChoice(Npc("蜜昀:谢谢谢谢！踢成这样还让我首发，你真是好教练。"),
                     Npc("蜜昀:唉，好吧，那我先租借到别的屋去。拜拜！")),
    };
}

Talk Cradwen::BuildCaughtKnock() {
    return {
        Npc("蜜昀:嘿嘿，停赛结束，我又回来啦！"),
        Looks(Face::Sad),
        Npc("蜜昀:真够背的，一屋子人就吹我越位。现在能让我进去了不？"),
        SimpleChoice(Npc("蜜昀:好嘞好嘞，重返赛场！"), Npc("蜜昀:那我回自己屋坐冷板凳去啦，拜拜！")),
    };
}

// The conditions are worked out as the menu is built, the idle line later, when it is asked for.
// With the default threshold, 0 food and 0 drink open both requests, 4 and 9 only the state aid, 4
// and 10 neither.
std::optional<RoomDialogueRoot> Cradwen::BuildRoomDialogue() {
    return RoomDialogueRoot{
        .PickIdleLine = [this] { return PickIdleLine(); },
        .Options =
            {
                {"我一点吃的喝的都没了……", AskForABite(), state.giftCount < maxGiftCount && IsSupplyGone()},
                {"谢谢你帮我这么多忙。", ThankHim()},
                {"你一看就是个喜欢踢球的人。", AboutFootball()},
                {"国库空虚，粮食都发不下去了……", AskForStateAid(),
                 state.stateAidCount < maxStateAidCount && IsSupplyVeryLow()},
            },
        .LeaveLabel = "(让他歇会儿)",
    };
}

std::string Cradwen::PickIdleLine() const {
    if (IsCrowded() && Random::Chance(CrowdRemarkChance)) return "蜜昀:嚯，满满一屋子，真热闹！再来几个都能踢全场了。";
    return "蜜昀:咋啦，遇上难处了？说说看，没准儿我能给你来个助攻。";
}

// The increment sits inside the log call, so taking out the log line would also stop the count,
// and maxGiftCount would no longer limit anything. AskForStateAid counts in the same way.
Talk Cradwen::AskForABite() {
    return {
        Looks(Face::Happy),
        Npc("蜜昀:别慌别慌，我包底还压着点存货。一块雪饼一瓶水，拿去！"),
        Gives(snowCakePrefab, 1),
        Gives(waterPrefab, 1),
        Do([this] { Log::Info("[Cradwen] 技能①补给 ({0}/{1})", ++state.giftCount, maxGiftCount); }),
    };
}

Talk Cradwen::ThankHim() {
    return {
        Looks(Face::Happy),
        Npc("蜜昀:嗐，这算啥，同学之间不就该互相搭把手嘛。",
            "蜜昀:再说了，你还给我这么个能放松的地儿呢，咱俩一比一，平了。"),
        Looks(Face::Neutral),
        Npc("蜜昀:这就跟踢球一样，你漏了我补，我倒了你扶，谁也别落单。"),
        Looks(Face::Happy),
        Npc("蜜昀:能互相帮衬、抱成一团的，那才叫好集体。坏了，我咋一股班主任味儿。"),
    };
}

Talk Cradwen::AboutFootball() {
    return {
        Looks(Face::Surprised),
        Npc("蜜昀:好眼力啊！我就穿了身球衣、带了个球，这都让你看出来了？"),
        Looks(Face::Smug),
        Npc("蜜昀:想当年，大伙儿都管我叫“绿茵场团宠”。对面尤其宠我，我给他们进过仨乌龙。"),
    };
}

Talk Cradwen::AskForStateAid() {
    return {
        Looks(Face::Surprised),
        Npc("蜜昀:啊？真的假的，都揭不开锅啦？"),
        Looks(Face::Happy),
        Npc("蜜昀:开仓放粮！我全部家当都在这儿了，保你撑过加时赛。"),
        Gives(snowCakePrefab, aidFoodQty),
        Gives(waterPrefab, aidDrinkQty),
        Do([this] { Log::Info("[Cradwen] 国库援助 ({0}/{1})", ++state.stateAidCount, maxStateAidCount); }),
    };
}

// The step captures copies of the kind and the quantity, since it runs after this method has
// returned. The item is therefore given only on the branch that the player takes.
Talk Cradwen::Gives(const TemplateOf<ItemBase>& kind, int quantity) {
    return Do([this, kind, quantity] {
        if (GiveItem(kind, quantity)) Log::Info("[Cradwen] 赠送 {0} ×{1}", kind->itemName, quantity);
    });
}

// Sets the effect both ways, so rationing ends again once supplies recover. A change during the
// turn tells only at its end.
void Cradwen::OnTurnEnd() {
    if (auto* rationing = Get<DecayRateModifierEffect>()) rationing->effectEnabled = IsSupplyVeryLow();
}

// Without an inventory this is 0, which the supply tests take for an empty larder.
float Cradwen::CountFood() {
    return InventoryManager::Instance ? InventoryManager::Instance->GetTotalHungerValue() : 0;
}

float Cradwen::CountDrink() {
    return InventoryManager::Instance ? InventoryManager::Instance->GetTotalThirstValue() : 0;
}

// The larger total decides, so both must be below the threshold: with 10, food 9 and drink 4 is
// very low, food 0 and drink 12 is not.
bool Cradwen::IsSupplyVeryLow() const {
    return std::max(CountFood(), CountDrink()) < static_cast<float>(lowSupplyThreshold);
}

// Strictly more than the threshold: at 5, the sixth student makes a crowd. The signed size keeps
// the comparison with an int free of conversion to unsigned.
bool Cradwen::IsCrowded() const {
    return std::ssize(StudentsInRoom()) > crowdedThreshold;
}

}  // namespace afterhours
