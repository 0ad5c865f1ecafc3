/*
 * Builds the talks of a student who pays the player for flattery, and sees to it that each of two
 * rewards is paid once. The door money hangs on the answer given at the first knock and is paid
 * when he is let in; the room tip depends on affection. Both go through Pay, and each has its own
 * flag in the saved state, set only after the money has been handed over. Older records held one
 * flag for both, which AfterRestore splits after loading.
 */
#include "game/cast/Nippet.h"

#include "game/items/InventoryManager.h"
#include "game/progress/GameStatsTracker.h"
#include "game/settings/Reach.h"

namespace afterhours {

using namespace talk;

namespace {

// Stamped on each record by BeforeSave and compared in AfterRestore; it is also the upper bound
// Describe sets for the field. Raising it sends records of the present version down the conversion
// path as well.
constexpr int SaveVersion = 2;
constexpr int DoorMoney = 10;

// The affection is the least that earns the sum, and meeting it exactly is enough.
struct Tip {
    float affection;
    int yuan;
};

// Must stay sorted from high to low, because TipAmount takes the first row that fits. In the
// opposite order an affection of 100 would stop at the 50 row and earn 20.
constexpr Tip TipsFromTheTop[] = {{100, 100}, {75, 50}, {50, 20}};

// False without a purse to pay into.
bool Pay(int yuan) {
    if (!InventoryManager::Instance) return false;
    InventoryManager::Instance->AddMoney(static_cast<float>(yuan));
    // The statistics are optional: without a tracker the payment still counts as made.
    if (GameStatsTracker::Instance) GameStatsTracker::Instance->ReportMoneyObtained(static_cast<float>(yuan));
    return true;
}

}  // namespace

// The base state is stored under a key that differs from its member name, so renaming the member
// must not change the key.
void NippetSaveState::Describe(Fields& fields) {
    fields("saveVersion", saveVersion, Within{0, SaveVersion})("baseStateJson", baseSaveData, Reach::StateText);
    fields("hasGivenDoorMoneyThisGame", hasGivenDoorMoneyThisGame);
    fields("hasGrantedRoomTipThisGame", hasGrantedRoomTipThisGame)("hasGivenMoneyThisGame", hasGivenMoneyThisGame);
}

// Clears the old shared flag in the outgoing record, so that only the two separate flags carry
// meaning from version 2 on. The live state is left as it is.
void Nippet::BeforeSave(NippetSaveState& record) const {
    record.saveVersion = SaveVersion;
    record.hasGivenMoneyThisGame = false;
}

// Versions 0 and 1 have only the shared flag, so its value is copied to both rewards. If it was
// set, neither is paid again; if it was clear, both are still open. From version 2 on the flags
// are taken as loaded.
void Nippet::AfterRestore() {
    if (state.saveVersion >= SaveVersion) {
        return Log::Info("[Nippet] 恢复新版存档：门口奖励已领={0}，房间赏钱已领={1}", state.hasGivenDoorMoneyThisGame,
                         state.hasGrantedRoomTipThisGame);
    }
    state.hasGivenDoorMoneyThisGame = state.hasGrantedRoomTipThisGame = state.hasGivenMoneyThisGame;
    Log::Info("[Nippet] 恢复旧版渺渺存档：旧共用奖励状态={0}", state.hasGivenMoneyThisGame);
}

Talk Nippet::YoungMasterAngryThen() {
    return Fumes({.duration = 0.34f, .shakeStrength = 13, .tintStrength = 0.4f, .shakeFrequency = 30});
}

Talk Nippet::BuildFirstKnock() {
    return {
        Npc("晚上好啊，这位平民。", "免贵姓钱——算了，不免了，就是贵。叫我少爷就行。"),
        Choice({
            {"为什么你是少爷",
             {
                 Npc("这还用问？你看看本少爷这一身，难道不贵气吗？"),
                 PlayerSay("贵没看出来，气倒是挺气人。"),
                 Looks(Face::Surprised),
                 Npc("嗯？此话怎讲？"),
                 PlayerSay("口罩配墨镜，你是出来躲债的吧？"),
                 Looks(Face::Upset),
                 Npc("胡说！这叫低调！从来只有债躲着本少爷！", "咳，咳咳。"),
                 Looks(Face::Neutral),
                 Npc("罢了，不跟你一般见识。", "本少爷坐了一路，坐累了，可否进去换个地方坐坐？"),
                 EntryChoice(false),
             }},
            {"少爷好",
             {
                 Looks(Face::Happy),
                 Npc("（隔着口罩都看得出来，他的嘴角已经咧到耳朵根了。）",
                     "嗯——上道！本少爷就欣赏你这种年纪轻轻就会说实话的。", "还愣着干嘛？给少爷开门呐。"),
                 EntryChoice(true),
             }},
        }),
    };
}

// Shared by both answers at the first knock. The flattery is known when the talk is built, but the
// money is paid by a step inside the welcome, so flattering him and then turning him away earns
// nothing.
Talk Nippet::EntryChoice(bool wasFlattered) {
    return Choice({
        LetIn("少爷,您请进~",
              {
                  Npc("来人呐，把本少爷抬进去。……看谁呢？这儿就你一个人。"),
                  PlayerSay("好嘞。"),
                  If(wasFlattered, Do([this] { GiveDoorMoneyOnce(DoorMoney); })),
              }),
        TurnAway("你是少爷?我还是老爷呢!",
                 {
                     PlayerSay("滚!"),
                     YoungMasterAngryThen(),
                     Npc("你、你你你……我可是少、少爷！", "反了，反了！一个看门的，竟敢叫本少爷滚！",
                         "这是什么世道！我这椅子它也没装轮子啊！", "（他嘟嘟囔囔，连人带椅子一蹭一蹭地挪走了。）"),
                 }),
    });
}

Talk Nippet::BuildSecondKnock() {
    return {
        Looks(Face::Upset),
        Npc("那个……开开门吧。算本少爷求你了，行不行？"),
        PlayerSay("少爷何出此言啊~"),
        Npc("一个人研学太没意思了。我跟自己玩了三把大富豪，把把都是我破产。",
            "出来玩嘛，图的就是个热闹。这东西我问过了，没处买。"),
        Choice({
            LetIn("叫老爷我就放你进来。",
                  {Looks(Face::Upset), Npc("老……老爷。求老爷开恩。这段不许往外说啊。"), PlayerSay("那进来吧。")}),
            TurnAway("AUV,少爷没人陪啊~",
                     {
                         YoungMasterAngryThen(),
                         Npc("放肆！你这是什么腔调！", "本少爷都低声下气了！为了显得低，我连坐垫都撤了一层！",
                             "你倒好，还敢看本少爷的笑话！买票了吗你就看！",
                             "（他骂骂咧咧地挪走了，椅子腿在走廊里吱嘎了很久。）"),
                     }),
        }),
    };
}

Talk Nippet::BuildFieldFailKnock() {
    return {
        Looks(Face::Upset),
        Npc("大意了，本少爷轻敌了。", "我正坐得舒舒服服的，教官上来就把椅子给掀了。他都不问问这椅子多少米！",
            "疼啊……真皮的，我和椅子都是。"),
        Choice({
            LetIn("让他再进来", Npc("这回不用抬了，本少爷自己走进去。看好了，难得一见。")),
            TurnAway("拒绝让他进入", Npc("还以为总算找着个热闹地方呢……罢了，起驾。")),
        }),
    };
}

// BegForATip is called here even while the tip is locked; TipUnlocked, as the option's condition,
// keeps a line offering 0 from being picked.
std::optional<RoomDialogueRoot> Nippet::BuildRoomDialogue() {
    return RoomDialogueRoot{
        .PickIdleLine =
            AnyOf({"有话快讲，本少爷一分钟好几米上下。", "（抬了抬墨镜）这屋子不错，挺别致，跟我家鞋柜一个户型。"}),
        .Options =
            {
                {"为什么你自称少爷?", AboutTheTitle()},
                {"你总坐在椅子上干嘛?", AboutTheChair()},
                {"可以赏点钱给我吗(卑微)", BegForATip(), TipUnlocked()},
            },
        .LeaveLabel = "(少爷您歇着)",
    };
}

Talk Nippet::AboutTheTitle() {
    return {
        Npc("因为全年级就数我米多。我喝酸奶，从来不舔盖。"),
        PlayerSay("是压岁钱没被你妈收走吧？"),
        Looks(Face::Surprised),
        Npc("……"),
        Looks(Face::Neutral),
        Npc("米多归米多，本少爷打游戏可是一分不充。每日签到，风雨无阻，家业就是这么守住的。",
            "你嘛，好好伺候着。哪天本少爷高兴了，少不了你的赏。"),
    };
}

Talk Nippet::AboutTheChair() {
    return {
        Looks(Face::Happy),
        Npc("椅子？没见识。这叫龙椅，带杯架的龙椅。",
            "本少爷要的就是这股君临天下的劲儿。你能不能蹲下点？你站着我临不着你。"),
    };
}

// The sum in his line is fixed when the talk is built, and the payment waits for the last step,
// after he has spoken. Once the tip has been granted, a refusal without a payment step is built
// instead.
Talk Nippet::BegForATip() {
    if (state.hasGrantedRoomTipThisGame) return Npc("今天已经赏过了，别得寸进尺。少爷家的米也是一粒一粒攒的。");
    return {
        Looks(Face::Happy),
        Npc(Format("嗯，伺候得不错。这 {0} 米归你了，拿去，别一次花完。", TipAmount())),
        PlayerSay("少爷阔气~"),
        Do([this] { GrantTip(); }),
    };
}

// Returns true only if money was paid by this very call. A repeat, an amount of zero or less and a
// missing purse are each logged and return false.
bool Nippet::GiveDoorMoneyOnce(int amount) {
    if (state.hasGivenDoorMoneyThisGame) {
        Log::Info("[Nippet] 门口奉承奖励本局已经领取，忽略重复发放。");
    } else if (amount <= 0) {
        Log::Warning("[Nippet] 门口奖励数量无效：{0}", amount);
    } else if (!Pay(amount)) {
        Log::Error("[Nippet] InventoryManager.Instance 为空，无法发放门口奖励 {0} 米。", amount);
    } else {
        // Set only after Pay has succeeded, so a failed payment leaves the reward open.
        state.hasGivenDoorMoneyThisGame = true;
        Log::Info("[Nippet] 门口奉承奖励成功：{0} 米。房间赏钱状态不受影响。", amount);
        return true;
    }
    return false;
}

// The first row reached decides: an affection of 80 misses 100 but meets 75 and gives 50, while 49
// meets none and gives 0.
int Nippet::TipAmount() const {
    for (const Tip& tip : TipsFromTheTop) {
        if (Affection() >= tip.affection) return tip.yuan;
    }
    return 0;
}

// Checks everything again for itself, because it is public and also runs later than the option
// that leads to it. Each early return leaves the flag untouched, so the tip can still be earned
// afterwards.
void Nippet::GrantTip() {
    const int amount = TipAmount();
    if (state.hasGrantedRoomTipThisGame) return Log::Warning("[Nippet] 房间赏钱本局已经领取，忽略重复请求。");
    if (amount == 0) return Log::Info("[Nippet] 当前好感 {0}，不足50，未发放房间赏金。", Affection());
    if (!Pay(amount)) return Log::Error("[Nippet] InventoryManager.Instance 为空，无法发放房间赏金 {0} 米。", amount);
    state.hasGrantedRoomTipThisGame = true;
    Log::Info("[Nippet] 房间赏钱成功：{0} 米，当前好感={1}。门口奖励状态不受影响。", amount, Affection());
}

}  // namespace afterhours
