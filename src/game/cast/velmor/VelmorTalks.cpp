// What 糖柯 says.

#include "game/cast/velmor/Velmor.h"

namespace afterhours {

using namespace talk;

namespace {

// The last line answers NoRoom, the one failure not tested above. Traded would land there too, so
// callers must sort it out first, as BuildTradeResult does. A new outcome needs its own test here,
// or it will be excused as a full bag.
std::string Excuse(VelmorBarter::Outcome outcome) {
    using enum VelmorBarter::Outcome;
    if (outcome == NoBag) return "糖柯:你这包怎么拉不开啊？包都信不过，这单先撤了吧。";
    if (outcome == NotHeld) return "糖柯:等会儿，东西呢？朋友，空手套白狼是我的活儿，你别抢。";
    if (outcome == SameGoods) return "糖柯:巧了，我兜里也是这个。咱俩换来换去图个手温吗？下回吧。";
    if (outcome == NoDatabase) return "糖柯:坏了，这批货对不上账。做生意讲良心，这单先撤了。";
    if (outcome == GoodsMissing) return "糖柯:等等，我货呢？……兜漏了。这单不算，我得顺着楼道捡回去。";
    return "糖柯:你这包塞得比我的还满，装不下了。这单先撤，腾出地方再说。";
}

}  // namespace

// The news only comes before the usual offer: the player can still trade on this knock.
Talk Velmor::BuildFieldFailKnock() {
    return {
        Npc("糖柯:打野撞上个来退货的老主顾，我拿搜到的东西买了条路。货是没了，可人保住了，不算亏。"),
        BuildTradeDialogue(),
    };
}

Talk Velmor::BuildCaughtKnock() {
    return {
        Npc("糖柯:因祸得福啊朋友！我现在是教官重点关照对象，要退货的一个都不敢靠近，免费保镖！"),
        BuildTradeDialogue(),
    };
}

Talk Velmor::BuildTradeDialogue() {
    return {
        Looks(Face::Happy),
        Npc("糖柯:朋友，换点东西不？都是尖儿货，过了这扇门可就没这个店了。",
            "糖柯:（拍了拍口袋。左边哗啦响，右边咣当响，还有一个兜“嘎”了一声。）"),
        Looks(Face::Neutral),
        Npc("糖柯:老规矩，摸着啥算啥，你就拿这几样换。别藏了，你包里有什么，我比你清楚。"),
        BuildTradeChoice(),
    };
}

// The items on offer are drawn when this talk is built, so each new build may offer others.
Talk Velmor::BuildTradeChoice() {
    std::vector<Option> offers;
    for (const int assetId : barter.GetTradableAssetIds()) {
        // Later puts off building the result until the option is picked. Built at once, each
        // option would carry out its trade while the list was still being put together.
        offers.emplace_back(Format("用「{0}」换", VelmorBarter::GetItemName(assetId)),
                            Later([this, assetId] { return BuildTradeResult(assetId); }));
    }
    // Tested before the refusal is added, or the list would never be empty. It is empty when there
    // is no inventory, no stack in it, or a trade limit of 0 or less.
    if (offers.empty()) {
        return {
            PlayerSay("(我没什么能换的)"),
            Looks(Face::Surprised),
            Npc("糖柯:兜比脸还干净？我差点想给你捐点儿。差点啊。下回备好货再开门。"),
        };
    }
    offers.emplace_back("不了,谢谢。", Npc("糖柯:行，买卖不成仁义在。缺什么了随时找我，仁义也有货，三块一份。"));
    return Choice(std::move(offers));
}

// Building this talk performs the trade, so it must be built once for each pick. The outcome is
// known before the first line is chosen, and the lines only report it.
Talk Velmor::BuildTradeResult(int assetId) {
    const VelmorBarter::Result trade = DoTrade(assetId);
    if (trade.outcome != VelmorBarter::Outcome::Traded) return {Looks(Face::Upset), Npc(Excuse(trade.outcome))};
    return {
        Looks(Face::Happy),
        Npc(Format("糖柯:成交！你用「{0}」换到了「{1}」x{2}，收好咯。", VelmorBarter::GetItemName(assetId),
                   trade.rewardName, trade.rewardQuantity)),
    };
}

// The request was already used up when this knock was chosen. If the player refuses, he asks again
// only after another trade has rolled in his favour.
Talk Velmor::BuildEntryRequestKnock() {
    return {
        Looks(Face::Upset),
        Npc("糖柯:朋友，这回不换东西。我摊上点小麻烦，让我进去躲躲？你最缺的那样东西，包在我身上。"),
        Choice({
            {"什么麻烦事?", Npc("糖柯:嗐，几个老主顾闹事，非说我卖的“夜光橡皮”得开着灯才亮。小场面，也就七八个人。")},
            {"你怎么知道我需要什么?",
             {Looks(Face::Happy), Npc("糖柯:别小看我的情报网。这栋楼里谁半夜撕开一包辣条，我连生产日期都知道。")}},
        }),
        SimpleChoice(Npc("糖柯:痛快！你出地盘我出货，互惠互利。咱俩这联盟牢不可破——不过亲兄弟，明算账啊。"),
                     Npc("糖柯:没事，我接着敲下一家，敲到安全为止。下回照样来找你发财，我这人不记仇，只记账。")),
    };
}

std::optional<RoomDialogueRoot> Velmor::BuildRoomDialogue() {
    // Brings the goods up to date before the player can reach the option that opens the shop.
    EnsureShopIsUpToDate();
    return RoomDialogueRoot{
        .PickIdleLine = AnyOf({"糖柯:嘿嘿，房东来啦，买点什么？看看不要钱——目前还不要。"}),
        .Options =
            {
                {"买点东西", Do([this] { OpenShop(); })},
                {"你为什么到处跑？", AboutHisTrade()},
                {"你的货源在哪?", BuildSourceBranch()},
            },
        .LeaveLabel = "(不打扰他做生意)",
    };
}

Talk Velmor::AboutHisTrade() {
    return {
        Looks(Face::Surprised),
        Npc("糖柯:啊？后面有人追，我不跑，站那儿给他们开发票吗？"),
        PlayerSay("我是说你为什么要出来当商人。"),
        Looks(Face::Neutral),
        Npc("糖柯:哦——你问这个啊。吓我一跳，我还当你也要退货。",
            "糖柯:因为钱很重要。非常重要。这句免费，再往深了讲就得收费了。"),
        Looks(Face::Happy),
        Npc("糖柯:干什么不得先有钱垫底？你说梦想无价，行，那写梦想的作文本，两块五一本。"),
    };
}

Talk Velmor::BuildSourceBranch() {
    // Affection is read when the menu is built. At the default threshold of 40, a value of 39 gets
    // the refusal and 40 already gets the full answer.
    if (Affection() < sourceInfoAffectionRequired) {
        return {Looks(Face::Upset), Npc("糖柯:货源哪能随便说？我妈问我都只答“有关渠道”。等咱俩再熟点儿吧。")};
    }
    return {
        Looks(Face::Happy),
        Npc("糖柯:换别人问，这得按字收费。看在咱俩的交情上，白送你三条。"),
        Looks(Face::Neutral),
        Npc("糖柯:第一，楼层越高，住的人越阔，吃不完的零食堆得跟年货似的。",
            "糖柯:就是一来一回费工夫，越高越久，路上越容易撞见人。上回我拎着根冰棍往回走，到屋只能卖棍儿了。",
            "糖柯:第二，楼下小卖部，那是风水宝地，我每回路过都想鞠个躬。"),
        Looks(Face::Upset),
        Npc("糖柯:可酒店一楼大厅里，教官比盆栽还多。让人逮着一回，连本带利全打水漂。"),
        Looks(Face::Happy),
        Npc("糖柯:第三，电梯。那里头老有人落下些神神秘秘的东西，谁也说不清哪来的。",
            "糖柯:我没事就去坐两趟。现在有客人进电梯，都直接跟我说“六楼，谢谢”。"),
    };
}

}  // namespace afterhours
