/*
 * Builds the talks of a student whose spell may turn visitors away, and lets the player strengthen
 * that spell once by worship. The live bonus is held by the InterceptEffect found through
 * ChaosEffect, while the saved state has the used flag and a copy of the bonus. BeforeSave reads
 * the bonus from the effect and AfterRestore puts it back. The talks work without an effect too,
 * in which case the chance reads as 0.
 */
#include "game/cast/Oskwin.h"

#include <utility>

#include "engine/core/Random.h"
#include "game/night/effects/InterceptEffect.h"
#include "game/settings/Reach.h"

namespace afterhours {

using namespace talk;

namespace {

// Must be exceeded: an affection of exactly 60 does not yet offer the worship.
constexpr float WorshipAffection = 60;

}  // namespace

void OskwinSaveData::Describe(Fields& fields) {
    fields("baseSaveData", baseSaveData, Reach::StateText)("worshipUsed", worshipUsed);
    fields("permanentInterceptChanceBonus", permanentInterceptChanceBonus, Reach::Chance);
}

void Oskwin::Describe(Fields& fields) {
    CastMember::Describe(fields);
    fields("worshipInterceptChanceBonus", worshipInterceptChanceBonus);
}

// Starts the effect without any permanent bonus. AfterRestore has to come later than this, or the
// restored bonus would be wiped out.
void Oskwin::Initialize() {
    SavedCastMember::Initialize();
    SetChaosBonus(0);
}

// The effect has the current value, as worship changes the bonus there and not in the state; the
// copy is therefore taken at the moment of saving.
void Oskwin::BeforeSave(OskwinSaveData& record) const {
    record.permanentInterceptChanceBonus = ChaosEffect() ? ChaosEffect()->PermanentInterceptChanceBonus() : 0;
}

// A record that says worship was used but has no bonus gets the standard one. With the default of
// 0.1, used and 0 gives 0.1, used and 0.2 keeps 0.2, and unused and 0 stays 0.
void Oskwin::AfterRestore() {
    const float saved = state.permanentInterceptChanceBonus;
    SetChaosBonus(state.worshipUsed && saved <= 0 ? worshipInterceptChanceBonus : saved);
}

Talk Oskwin::MageAngryThen() {
    return Fumes({.duration = 0.38f, .shakeStrength = 16, .tintStrength = 0.48f, .shakeFrequency = 34});
}

// The draw is made each time the talk is built, with even odds, and is not remembered.
Talk Oskwin::BuildFirstKnock() {
    return Random::Chance(0.5f) ? KnockAsAGod() : KnockToTheBeat();
}

Talk Oskwin::KnockAsAGod() {
    return {
        Npc("霜:世人皆畏惧神明。那么神明半夜照镜子，会不会也吓自己一跳？"),
        Choice({
            LetIn("可是我觉得这很神圣啊(放他进来)", Npc("霜:善。本神赐福于此屋：今夜空调必不滴水，充电必有插口。")),
            TurnAway("你披着大被子不热吗?(拒绝进入)",
                     {MageAngryThen(), Npc("霜:愚昧！此乃法袍！纯棉的法袍！（提起被角，小碎步跑了）")}),
        }),
    };
}

Talk Oskwin::KnockToTheBeat() {
    return {
        Npc("霜:三、二、一，要开始了——（在门板上拍出一串连击）"),
        Choice({
            LetIn("请不要大力拍打或滑动呦(放他进来)", Npc("霜:叮咚——新的旅伴“铁霜”已加入队伍。稀有度：神。")),
            TurnAway("都是《敲敲乐》街机害的(拒绝进入)",
                     Npc("霜:住口！《敲敲乐》乃年度史诗级节奏巨献！八百首神曲，六十级段位，超真实排队体验，"
                         "更有路人围观系统全程陪伴！现在投币，即送限定劳保手套一双——本神这就去投。")),
        }),
    };
}

// Neither answer decides anything here: both run on into AskAfterFailure, which asks whether he
// may come in.
Talk Oskwin::BuildFieldFailKnock() {
    return {
        Npc("霜:神也有失手之时。都说失败是成功之母，那本神下回成功了，岂不是得管今天的自己叫妈？"),
        Choice({
            {"人家是百胜侠，你是败剩侠",
             {Looks(Face::Upset), Npc("霜:区区谐音梗，也想博本神一笑？……噗。方才是法袍漏气。")}},
            {"妈妈",
             {Looks(Face::Surprised),
              Npc("霜:……本神开天辟地以来，头一回接不上话。你比神还神。", "霜:从今日起，本神便尊你一声“神人”。")}},
        }),
        AskAfterFailure(),
    };
}

// Unlike the knock after a failed errand, only the first answer leads to AskAfterFailure; the
// second turns him away at once.
Talk Oskwin::BuildCaughtKnock() {
    return {
        Npc("霜:怪哉，本神的隐身术竟然失灵了。定是附近福瑞太多，毛堵住了法阵。"),
        Choice({
            {"菜就多练",
             {MageAngryThen(), Npc("霜:你！……哼，话糙理不糙。法术这东西，确实得刷题。"), AskAfterFailure()}},
            TurnAway("我是福瑞控",
                     {MageAngryThen(), Npc("霜:原来病根在这儿！等本神取来粘毛滚筒，定把你们一个不剩全滚了！告辞！")}),
        }),
    };
}

Talk Oskwin::AskAfterFailure() {
    return {
        Looks(Face::Neutral),
        Npc("霜:那么，本神现在可以进去了吗？走廊风大，法袍有点兜不住。"),
        Choice({
            LetIn("放他进门", Npc("霜:善。本神将再度庇佑尔等，本次续费不要钱。")),
            TurnAway("拒绝进入", Npc("霜:也罢，本神去别处发展信徒。听说503有人连星座都信。")),
        }),
    };
}

// Worship is built together with the dialogue whether or not its option is open, so whatever it
// changes has to stay inside its steps.
std::optional<RoomDialogueRoot> Oskwin::BuildRoomDialogue() {
    return RoomDialogueRoot{
        .PickIdleLine =
            AnyOf({"霜:研习法术，乃神生一大乐事。比研习物理乐多了。", "霜:福瑞终将遭受神罚——冬天起静电，夏天捂痱子。"}),
        .Options =
            {
                {"你会哪些法术?", AboutSpells()},
                {"为什么你痛恨福瑞?", AboutFurries()},
                {"我崇敬你!", Worship(), Affection() > WorshipAffection && !state.worshipUsed},
            },
        .LeaveLabel = "(不打扰神明研习法术)",
    };
}

Talk Oskwin::AboutSpells() {
    return {
        Looks(Face::Happy),
        Npc("霜:本神通晓万法，其中练成了的，叫“混乱之术”。",
            "霜:教官也好，别的不速之客也罢，只要本神的晾衣杆一挥，就有机会把他定在门外。",
            "霜:他会突然想不起自己是来干嘛的，然后挠着头，自己走掉。"),
    };
}

Talk Oskwin::AboutFurries() {
    return {
        MageAngryThen(),
        Npc("霜:福瑞与法师，不共戴天！上回漫展，本神排了三小时的队，被一条大尾巴扫出了合影！",
            "霜:总有一天，本神要将他们统统肃清——一根毛都不许留在法袍上！"),
    };
}

// The bonus is added by the first step, and the closing line is put together by Later, so that the
// chance it quotes already includes the bonus. Formatting it at once would show the chance from
// before the worship.
Talk Oskwin::Worship() {
    return {
        Do([this] { AcceptWorship(); }),
        Looks(Face::Happy),
        Npc("霜:善，大善！此乃功德一件。你再大点声，让隔壁也听听。"),
        Later([this] {
            return Npc(Format("霜:神将因信徒的崇拜而更具力量!(当前混乱之术概率 {0:P0})", CurrentInterceptChance()));
        }),
    };
}

void Oskwin::AcceptWorship() {
    InterceptEffect* chaos = ChaosEffect();
    // The exchange comes first, so the flag is set even when there is no effect, and a second call
    // finds it set and adds nothing. A worship without an effect is saved with a bonus of 0, which
    // AfterRestore then replaces with the standard one.
    if (std::exchange(state.worshipUsed, true) || !chaos) return;
    chaos->AddPermanentInterceptChanceBonus(worshipInterceptChanceBonus);
    Log::Info("[Oskwin] 崇拜完成，混乱之术永久 +{0:P0}，当前概率={1:P0}", worshipInterceptChanceBonus,
              CurrentInterceptChance());
}

// Looked up on each call and not cached, so callers have to test the result each time.
InterceptEffect* Oskwin::ChaosEffect() const {
    return Get<InterceptEffect>();
}

float Oskwin::CurrentInterceptChance() const {
    return ChaosEffect() ? ChaosEffect()->EffectiveInterceptChance() : 0;
}

// Replaces the bonus instead of adding to it, so restoring twice does not pile it up; only
// AcceptWorship adds.
void Oskwin::SetChaosBonus(float bonus) {
    if (InterceptEffect* chaos = ChaosEffect()) chaos->SetPermanentInterceptChanceBonus(bonus);
}

}  // namespace afterhours
