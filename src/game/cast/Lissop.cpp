/*
 * Plays a worshipper of snacks who is sent off after his first sermon and can be let in once the
 * bag holds enough food. The same food test governs whether he is drawn again and which talk he
 * then gives. When he enters, and at the end of each turn he stays, he picks a snack from those in
 * the bag, and his idle line may name it.
 */
#include "game/cast/Lissop.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/items/InventoryManager.h"
#include "game/progress/GameStatsTracker.h"
#include "game/settings/Reach.h"

namespace afterhours {

using namespace talk;

namespace {

constexpr float EvenOdds = 0.5f;
// All six must be in the room to make his visit certain. The names are compared by IsInRoom, so
// they must be spelt as the cast spells them.
constexpr std::array Attractors{"糖柯", "锚叔", "楚侯", "铁罐", "铁霜", "石叟"};

constexpr auto Welcome = "零食与你同在，快进来吧。";
constexpr auto Blessing = "也与你的胃同在。愿你拆开的每一袋薯片，都是满的。";
constexpr auto Curse = "神不会再眷顾你了。从今往后，你的泡面里永远少一包调料。";

// The coin is tossed when the menu is built, so asking again from the same menu gives the same
// answer.
Talk AppetiteTraining() {
    return Npc(Random::Chance(EvenOdds) ? "尚未大成。第五包虾条下去，我竟然打了个嗝，惭愧。"
                                        : "好胃口是练出来的，走到哪儿都招人羡慕。你不必自卑。");
}

}  // namespace

void LissopSaveData::Describe(Fields& fields) {
    // A multiplier of 0 rules out an ordinary draw, but not the certain one that the six
    // attractors bring.
    fields("baseSaveData", baseSaveData, Reach::StateText)("genieDrawMult", genieDrawMult, Within{0, 100});
}

void Lissop::Describe(Fields& fields) {
    SavedCastMember::Describe(fields);
    fields("foodThreshold", foodThreshold)("foodPrefabs", foodPrefabs);
}

void Lissop::Initialize() {
    SavedCastMember::Initialize();
    preferredSnack = nullptr;
}

// The order matters. The attractors come before the food test, so they bring him even to an empty
// bag, where BuildSecondKnock falls back to the sermon. Food is asked for only after a first
// knock. A chance of 0.2 with a multiplier of 3 gives 0.6; with 10 it would be 2 and is cut to 1.
float Lissop::GetDrawProbability(int studentsAlreadyDrawn) const {
    if (isDead || IsActive() || IsOnFieldMission()) return 0;
    if (std::ranges::all_of(Attractors, IsInRoom)) return 1;
    if (KnockCount() > 0 && !HasEnoughFood()) return 0;
    return Clamp01(SavedCastMember::GetDrawProbability(studentsAlreadyDrawn) * state.genieDrawMult);
}

// The total must be above the threshold; a bag that just equals it is not enough.
bool Lissop::HasEnoughFood() const {
    return InventoryManager::Instance && InventoryManager::Instance->GetTotalHungerValue() > foodThreshold;
}

void Lissop::OnEnterRoom() {
    if (GameStatsTracker::Instance) GameStatsTracker::Instance->ReportLissopEntered();
    // Picked at once, so he has a snack to name before the first turn has ended.
    RefreshPreferredSnack();
    Log::Info("[Lissop] 咕噜成功进入房间，已上报咕噜进门成就");
}

void Lissop::OnTurnEnd() {
    if (IsActive()) RefreshPreferredSnack();
}

void Lissop::RefreshPreferredSnack() {
    // A copy, as the erasing below would otherwise empty the configured list for good.
    std::vector<TemplateOf<ItemBase>> held = foodPrefabs;
    std::erase_if(held, [](const ItemBase* snack) { return !snack || CountInBag(snack) == 0; });
    preferredSnack = held.empty() ? nullptr : Random::Pick(held);
}

Talk Lissop::BuildFirstKnock() {
    // Shared by both answers: he tells the name to those who don't want to hear it as well.
    const Talk trueName = Npc("听好了，祂的真名是——“再来亿口”。");
    return {
        NpcKnock("咚、咚、咚……"),
        Npc("神啊，今天的我，也配得到更多的零食吗？"),
        Choice({
            {"你TM在说什么",
             {
                 Looks(Face::Upset),
                 Npc("嘘！神明面前，不得无礼。", "我侍奉的，是掌管一日三餐外加夜宵的干饭之神。",
                     "凡人，你想聆听祂的真名吗？"),
                 Choice({{"想", trueName}, {"不想", {trueName, PlayerSay("我不是说我不想听吗？")}}}),
             }},
            {"愿主怜悯你",
             Npc("哦……我闻到了，你对零食的一片虔诚。是烧烤味的。", "愿主赐你泡面，有汤，有蛋，还有叉子。")},
        }),
        Looks(Face::Happy),
        Npc("今日缘分未到。等你备足了供品，我再来感化这一屋子的人。", "Yummy yummy, happy tummy~"),
        Reject(),
    };
}

// Without enough food he repeats the first talk, which ends in Reject whatever the player says.
Talk Lissop::BuildSecondKnock() {
    if (!HasEnoughFood()) return BuildFirstKnock();
    // Offered at both levels of the choice. The only refusal lies behind the question about his
    // belly.
    const Option welcome = LetIn(Welcome, Npc(Blessing));
    return {
        NpcKnock("嘭、嘭、嘭……"),
        Npc("开门吧，时辰已到。隔着门板，我都感应到了神圣的恩赐。"),
        Choice({
            welcome,
            {"你刚刚是在用肚子撞门吗？",
             {
                 Npc("胡说，我用的是法杖。胃乃圣殿，只用来供奉零食。"),
                 Choice({
                     welcome,
                     TurnAway("可恶的邪教徒，离我的零食远点儿。",
                              Npc("污蔑！这是污蔑！我咒你从此茶饭不思，一天比一天瘦！")),
                 }),
             }},
        }),
    };
}

Talk Lissop::BuildFieldFailKnock() {
    return {
        NpcKnock("咚……咚……嗝。"),
        Npc("我有罪。回来的路上一个没忍住，把找到的零食全献给了五脏庙。",
            "但我相信，你的虔诚不会因为区区几包零食就动摇。", "所以……我还能进去吗？"),
        SimpleChoice(Npc("宽恕是最好的下饭菜。愿你的饼干永不受潮。"), Npc(Curse)),
    };
}

Talk Lissop::BuildCaughtKnock() {
    return {
        NpcKnock("咚、咚、咚……"),
        Npc("被教官带走，纯属时运不济。我本来藏得好好的，都怪那片薯片太脆。"),
        SimpleChoice(Npc("神都看在眼里。愿你的冰棍，根根都是“再来一根”。"), Npc(Curse)),
    };
}

// Half the time he gives the fixed line. Otherwise he names the chosen snack, or just says he
// should eat if the bag held none when he last picked.
std::string Lissop::PickIdleLine() const {
    if (!Random::Chance(EvenOdds)) return "修行了这么久，我的胃还是装不下第四碗饭。是我不够努力。";
    return preferredSnack ? Format("我现在应该进食{0}。", preferredSnack->itemName) : "我现在应该进食了。";
}

// The idle line is a function, so it uses the snack of the moment it is called, while the answers
// are fixed when the menu is built.
std::optional<RoomDialogueRoot> Lissop::BuildRoomDialogue() {
    return RoomDialogueRoot{
        .PickIdleLine = [this] { return PickIdleLine(); },
        .Options =
            {
                {"你的肚子练得怎么样了？", AppetiteTraining(), true, 1},
                {"零食之神是如何眷顾你的？",
                 Npc("每逢紧要关头，祂会让我长出六条胳膊：两只撕袋，两只往嘴里送，两只护食。",
                     "感谢主。也感谢易撕口。")},
                {"岩猞看起来很喜欢你。", Npc("那只雪豹成天围着我转，不就是惦记我的圣零食吗？一粒渣都别想。"),
                 IsInRoom("岩猞")},
            },
        .LeaveLabel = "（让咕噜静静进食）",
    };
}

}  // namespace afterhours
