/*
 * Builds the talks of a gamer with a phone, and the favour he does with it: a classmate who knocks
 * on the next turn. The last step of that talk books a turn number in the save state. The booking
 * is later claimed through TryConsumeForcedStudentKnock, which gives it out once. The same test
 * decides whether the player may ask and whether the booking is made, so uses, cooldown and
 * pending call are judged alike in both places.
 */
#include "game/cast/Hulmet.h"

#include <algorithm>
#include <array>

#include "engine/core/Random.h"
#include "game/night/NightGameManager.h"
#include "game/settings/Reach.h"

namespace afterhours {

using namespace talk;

void HulmetSaveData::Describe(Fields& fields) {
    fields("baseSaveData", baseSaveData, Reach::StateText)("callStudentUseCount", callStudentUseCount, Reach::PerTurn);
    fields("nextCallStudentTurn", nextCallStudentTurn, Reach::Turn);
    // Has a reach of its own because -1 is a proper value here: it means that no call is waiting.
    fields("pendingForcedStudentTurn", pendingForcedStudentTurn, Reach::TurnOrNone);
}

void Hulmet::Describe(Fields& fields) {
    CastMember::Describe(fields);
    fields("phonePrefab", phonePrefab)("elderFavorPerTurn", elderFavorPerTurn);
    fields("branchBFavorUnlockThreshold", branchBFavorUnlockThreshold);
    fields("branchCFavorUnlockThreshold", branchCFavorUnlockThreshold);
    fields("maxCallStudentUses", maxCallStudentUses)("callStudentCooldownTurns", callStudentCooldownTurns);
}

// The phone appears in the middle of the welcome, through a Do step, because it hangs on the
// figure that is on show at that moment. Turned away, he doesn't show it.
Talk Hulmet::BuildFirstKnock() {
    return {
        Npc("是我，铁罐。你这屋信号满格，借我坐会儿，打两把《撤离前线》。"),
        Choice({
            LetIn("好，进来吧",
                  {
                      Npc("漂亮！", "不白坐你的。待会儿你要是无聊了，我一个电话就能摇人来玩。"),
                      Do([this] { ShowPhonePrefab(); }),
                      Looks(Face::Smug),
                      Npc("（展示手机）"),
                      PlayerSay("校长也能叫来吗"),
                      Looks(Face::Upset),
                      Npc("…", "不能。"),
                  }),
            TurnAway("抱歉，还不行", Npc("行吧，那我回自己屋，举着手机贴窗户上打。")),
        }),
    };
}

Talk Hulmet::BuildSecondKnock() {
    return {
        Looks(Face::Sad),
        Npc("三连跪。《撤离前线》，整整三连跪，最后一把倒在撤离点前两米。"),
        PlayerSay("这就是沉迷游戏的下场。"),
        Npc("别念了别念了，快让我进去坐会儿，我腿都输软了。"),
        Choice({
            LetIn("进",
                  Npc("不过你说得对，这游戏玩着比跑一千米还累。", "研学回去我就退游。这回是真的，跟上回不一样。")),
            TurnAway("不进", Npc("得，那我找学妹们聊天去，人家还等着问我数学题呢。")),
        }),
    };
}

// The opponent is picked while the talk is built, so it stays the same for as long as this talk is
// used.
Talk Hulmet::BuildFieldFailKnock() {
    return {
        Looks(Face::Sad),
        Npc(Format("打野的时候偶遇{0}，拼尽全力无法战胜", Random::Pick(std::array{"疯蝶", "护航", "教官"}))),
        SimpleChoice({PlayerSay("没事，快进来吧。"),
                      Npc("输了不压力队友，这种真兄弟可不多了。", "下回给我配一身满装，我保证给你肥肥地撤出来。")},
                     {PlayerSay("你这个FVV，打野失败不准进门。"),
                      Npc("嚯，还踢人出队。那我找学妹们聊天去了，她们可不看战绩。")}),
    };
}

// The first reply of SimpleChoice is for being let in, the second for being refused.
Talk Hulmet::BuildCaughtKnock() {
    return {
        Npc("我承认，教官抓人是真有一手，那个听声辨位，跟开了挂似的。"),
        Looks(Face::Smug),
        Npc("但那又怎样？我还不是全须全尾地回来了，发型都没乱。（甩头发）"),
        SimpleChoice(Npc("多谢收留，好兄弟，这个人情我记下了。"), Npc("懂了。感情这东西跟电量一样，到底还是会掉的。")),
    };
}

// The conditions are worked out as the menu is built. By default the uniform opens at an affection
// of exactly 10, and the call at 15 if CanCallStudent finds nothing else against it.
std::optional<RoomDialogueRoot> Hulmet::BuildRoomDialogue() {
    return RoomDialogueRoot{
        .PickIdleLine = AnyOf({
            "《撤离前线》太吃操作了，手都搓冒烟了。研学回去我就退游。",
            "累了一天，能这么瘫着可真舒坦。（甩了甩头发）",
        }),
        .Options =
            {
                {"咱们班都有谁玩《撤离前线》？", AboutTheGame()},
                {"运动会那次，你怎么穿军装？", AboutTheUniform(), HasBranchBFavorUnlock()},
                {"能帮我叫几个人来玩吗？", AskForACall(), CanCallStudent()},
            },
        .LeaveLabel = "（先不聊了）",
    };
}

Talk Hulmet::AboutTheGame() {
    return {
        Npc("那可多了去了，凑两队还能剩个替补。", "楚侯在电脑上玩，从来不开枪，进图就翻垃圾桶。",
            "葛浆客和锚叔在手机上玩，一个负责吹，一个负责输。"),
        PlayerSay("铁霜呢？他运动会还扮过里面的角色。"),
        Looks(Face::Smug),
        Npc("他啊，衣服做了仨星期，游戏一共上线两回。", "到现在还卡在新手教程里呢。"),
    };
}

Talk Hulmet::AboutTheUniform() {
    return {
        Looks(Face::Neutral),
        Npc("那可不是什么时尚单品。那是一种向往，一种追求。"),
        PlayerSay("什么向往？什么追求？"),
        Looks(Face::Happy),
        Npc("咱们“曙光社”的“曙光”，就是这个意思——对美好明天的向往。"),
    };
}

// Both answers lead on to the last step, so even the player who asked for stars gets a classmate.
// The call is booked there and not when the option is picked.
Talk Hulmet::AskForACall() {
    return {
        Looks(Face::Smug),
        Npc("没问题，通讯录都给你翻开了。想叫谁？"),
        Choice({
            {"随便叫几个兄弟就行", Npc("小意思，看我操作。", "“502，有吃的，速来。”发送。等着吧，一会儿准有人敲门。")},
            {"帮我叫几个大明星",
             {Looks(Face::Surprised), Npc("不不不，你等会儿。", "我这是手机，又不是神灯，只能叫来咱班同学。",
                                          "还是给你喊几个兄弟吧，他们也挺能演的。")}},
        }),
        Do([this] { GuaranteeNextTurnKnock(); }),
    };
}

void Hulmet::ShowPhonePrefab() {
    if (!phonePrefab) return Log::Warning("[Hulmet] 未配置 phonePrefab，无法展示手机！");
    // The phone is made as a child of the figure, so without one there is nothing to attach it to.
    if (!CurrentDisplayInstance()) return Log::Warning("[Hulmet] 当前人物显示节点为空，无法展示手机！");
    Instantiate(phonePrefab, CurrentDisplayInstance());
    Log::Info("[Hulmet] 实例化了手机预制件");
}

// At least 1, so a setting of 0 or less still leaves him one call.
int Hulmet::MaxCalls() const {
    return std::max(1, maxCallStudentUses);
}

// A call that is still waiting blocks a new one, so there is one booking at a time and
// pendingForcedStudentTurn can be a single number.
bool Hulmet::CanCallStudent() const {
    if (!NightGameManager::Instance || !HasBranchCFavorUnlock()) return false;
    return state.callStudentUseCount < MaxCalls() && !IsCallPending() && CurrentTurn() >= state.nextCallStudentTurn;
}

void Hulmet::GuaranteeNextTurnKnock() {
    if (!NightGameManager::Instance) return Log::Warning("[Hulmet] NightGameManager 不存在，无法安排叫人效果");
    // Asked again although the menu has checked it, because this method is public and the state
    // may have moved on since the menu was built.
    if (!CanCallStudent()) return Log::Warning("[Hulmet] 当前无法使用叫人技能，可能处于冷却、次数耗尽或已有待触发效果");
    ++state.callStudentUseCount;
    // Called on turn 3 with the default cooldown of 5, the knock is due on turn 4 and the next
    // call is possible from turn 8. The cooldown counts from the call, not from the knock.
    state.pendingForcedStudentTurn = CurrentTurn() + 1;
    state.nextCallStudentTurn = CurrentTurn() + std::max(1, callStudentCooldownTurns);
    Log::Info("[Hulmet] 叫人技能已使用：第 {0} 回合强制一名同学敲门，已使用 {1}/{2} 次，第 {3} 回合可再次使用",
              state.pendingForcedStudentTurn, state.callStudentUseCount, MaxCalls(), state.nextCallStudentTurn);
}

// A late question still finds the call: booked for turn 4 and first asked on turn 5, it gives
// true. Setting -1 uses it up, so a second question on the same turn gives false.
bool Hulmet::TryConsumeForcedStudentKnock(int turn) {
    if (!IsCallPending() || turn < state.pendingForcedStudentTurn) return false;
    state.pendingForcedStudentTurn = -1;
    return true;
}

}  // namespace afterhours
