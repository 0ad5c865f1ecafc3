/*
 * Plays a visitor who is unseen until he fades in at the door, and whose luggage spoils his field
 * missions. His door talks show the figure themselves: each starts the fade-in at a step of its
 * own and closes with a fade-out that the talk waits for, whether he is let in or not. In the room
 * he tells stories from two lists, each with its own position. The position moves when a story has
 * been told, not when the menu is built.
 */
#include "game/cast/Fobbin.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "game/missions/FieldMissionLoadout.h"
#include "game/night/effects/FieldAbilityModifierEffect.h"

namespace afterhours {

using namespace talk;

namespace {

// Negative, because it is added to the ability. Initialize also looks for effects with exactly
// this bonus, so a new value here changes which effects are switched off.
constexpr int AbilityPerCarriedItem = -2;

// Neighbouring literals join into one string, so each story ends at a comma, and there are three
// here. A comma added between two halves would turn them into two stories.
constexpr const char* SchoolLines[] = {
    "一说要上高三，大家就跟上了发条似的。以前课间抢零食，现在抢着找老师答疑，教室静得我都不用隐身。"
    "累是累，咱们一块儿撑下去吧，兄弟。",
    "别看大伙儿今晚一个比一个离谱，平时都挺正常的。就说岩猞吧，在班里人缘特别好，都夸他情商高。"
    "我还见过他偷偷帮人擦黑板，是个好人。",
    "我挺喜欢体育课的，不过对平时不动弹的同学，那就是渡劫。"
    "所以铃一响，班里就分成两派：一派往操场冲，一派抱着桌子不撒手。两边点名都会漏了我。",
};

constexpr const char* YanXueLines[] = {
    "研学自己做午饭，可真不容易。我们组光生火就生了半个钟头，隔壁桌还有老师帮忙。"
    "好在班长颠勺是真有两下子，颠出去的菜大半都接回来了。",
    "我本来想在酒店拍点片子留念。可这屋太窄，退两步就坐床上了，灯还全是黄的，拍谁都像刚出锅的油条。"
    "就我上镜，因为拍不着。",
    "盼了那么久的研学，一眨眼就快过完了。这可是咱们最后一次了，兄弟。"
    "以后再想这么多人挤一间屋，可就难喽。所以今晚，多看大家两眼吧——也看看我。",
};

// The cast matters: multiplied by an unsigned size, the negative penalty would wrap round to a
// huge number.
int GetCarriedItemCount(const FieldMissionLoadout& loadout) {
    return static_cast<int>(loadout.CarriedItems().size());
}

}  // namespace

// A step of the door talk that ends when the fade-out has ended. If the owner is gone by then, it
// ends at once and the talk goes on.
class Fobbin::FadeOutDoorNode final : public DoorEventNode {
public:
    explicit FadeOutDoorNode(Ref<Fobbin> owner) : owner(std::move(owner)) {}

    Routine Execute(IDoorEventContext& /*context*/) override {
        if (owner) co_await owner->FadeOutCurrentDisplayRoutine();
    }

private:
    Ref<Fobbin> owner;
};

void Fobbin::Describe(Fields& fields) {
    CastMember::Describe(fields);
    fields("fadeDuration", fadeDuration)("fadeCurve", fadeCurve);
}

void Fobbin::Initialize() {
    CastMember::Initialize();
    schoolIndex = yanXueIndex = 0;
    // Such an effect would count the penalty for luggage a second time.
    for (auto* effect : Owner().GetAll<FieldAbilityModifierEffect>()) {
        // Matched by value alone, so any effect of this type on him with the same bonus is
        // switched off, wherever it came from.
        if (effect->abilityBonus == AbilityPerCarriedItem) effect->effectEnabled = false;
    }
}

void Fobbin::OnDisabled() {
    // The running fade reads fadeCurve through this object, so it is stopped before the base class
    // does its own part.
    fadeIn.Stop();
    CastMember::OnDisabled();
}

// With an ability of 5, one item leaves 3, and three items give 5 - 6 = -1, which is raised to 0.
int Fobbin::GetEffectiveFieldAbility(const FieldMissionLoadout& loadout) const {
    return std::max(0, GetEffectiveFieldAbility() + AbilityPerCarriedItem * GetCarriedItemCount(loadout));
}

// A single item loses him the guarantee. With empty hands the rule of the base class decides.
bool Fobbin::HasGuaranteedReturn(const FieldMissionLoadout& loadout) const {
    return GetCarriedItemCount(loadout) == 0 && HasGuaranteedReturn();
}

Talk Fobbin::BuildDoorDialogue(int knockCount) {
    // Set before the base class builds the talk, as ShowAndFadeIn brings up the figure at its own
    // step.
    autoShowDoorDisplay = false;
    return CastMember::BuildDoorDialogue(knockCount);
}

// Both answers of the first choice are small talk and meet again at BuildEnterChoice, where the
// player really decides.
Talk Fobbin::BuildFirstKnock() {
    return {
        Emerges(),
        Npc("嘿，兄弟，往这儿看。我这手隐身，帅不帅？"),
        PlayerSay("?"),
        Choice({
            {"卧糟，确实帅，可以教我吗？",
             {
                 Npc("不难，诀窍就四个字：心静则隐。", "等哪天你浑身上下都静下来，手不动，气不喘，连心都不跳了——"),
                 Looks(Face::Happy),
                 Npc("恭喜你，兄弟，大家就再也见不着你了。"),
                 PlayerSay("……"),
                 PlayerSay("那TM叫做死了。"),
             }},
            {"你还差一个穿墙技能",
             {Looks(Face::Happy), Npc("你怎么知道我不会？说不定我敲门，只是因为有礼貌呢。", "（他挑了挑眉毛）")}},
        }),
        BuildEnterChoice(),
    };
}

Talk Fobbin::BuildEnterChoice() {
    return Choice({
        LetIn("放他进来", {Npc("门开着就行，兄弟，我自己进。关的时候慢点，别夹着我。", "（身影消失）"), Vanishes()}),
        TurnAway("隐形技能让我后背发凉(拒绝进入)",
                 {Npc("哎哟，兄弟啊。", "别怕，我真不是鬼。鬼哪用交研学费啊。",
                      "那我先走了。放心，是真走，不是站这儿假装走了。", "（身影消失）"),
                  Vanishes()}),
    });
}

Talk Fobbin::BuildSecondKnock() {
    return {
        Emerges(),
        Npc("嘿，兄弟，又是我。", "真不让我进吗？我在走廊待了一会儿，已经被踩了三脚了。"),
        Choice({
            LetIn("行吧", {Npc("谢了，兄弟。你就当屋里没我这个人，这个我拿手。（身影消失）"), Vanishes()}),
            TurnAway("还是不行", {Npc("不是，兄弟，我真不是鬼，你看我有脚……哦，脚还没显出来。",
                                      "那不打扰了，下回见——见不见得着另说。（身影消失）"),
                                  Vanishes()}),
        }),
    };
}

// Begins with the fade rather than Emerges, so the player doesn't wonder again why nobody is
// there.
Talk Fobbin::BuildFieldFailKnock() {
    return {
        Do([this] { ShowAndFadeIn(); }),
        Looks(Face::Upset),
        Npc("栽了，兄弟。准是带的东西暴露了我——换你看见一包行李自己在走廊上飘，你也得喊人。"),
        Choice({
            {"为什么带的东西不能一起隐形？", Npc("心静则隐嘛。可零食静不下来，尤其是薯片，心里全是气。")},
            {"看来你确实不会穿墙。", Npc("对，不会，脑门上这个包就是证据。会隐身就够了，做人不能太贪。")},
        }),
        SimpleChoice({Npc("好嘞兄弟，下回我空着手去，保准不让你失望。（身影消失）"), Vanishes()},
                     {Npc("唉，兄弟，难过得我都淡了。（身影消失）"), Vanishes()}),
    };
}

// The Do step only starts the fade and doesn't wait for it, so the next line can come up while he
// is still half transparent.
Talk Fobbin::Emerges() {
    return {PlayerSay("怎么没人？"), Do([this] { ShowAndFadeIn(); }), Npc("(身影浮现)")};
}

Talk Fobbin::Vanishes() {
    return Node<FadeOutDoorNode>(Ref<Fobbin>(this));
}

std::optional<RoomDialogueRoot> Fobbin::BuildRoomDialogue() {
    return RoomDialogueRoot{
        .PickIdleLine = AnyOf({"当个隐形人，也没那么容易啊，兄弟。"}),
        .Options =
            {
                {"为什么这么说？", Npc("透明得太久，连自己都会看不清自己。有天早上我照镜子，愣是没想起来该往哪儿刷牙。",
                                       "所以只要待着踏实，我都愿意显出来。比如现在。")},
                {"我可以和你聊聊天吗？", AskForAStory()},
                {"你为什么和岚舟这么像？",
                 Npc("嘘——因为我俩是同一个人演的。", "演员不够，面具来凑。你没发现我俩从来不同时说话吗？"),
                 IsDrellanInRoom()},
            },
        .LeaveLabel = "(让他静静隐身)",
    };
}

Talk Fobbin::AskForAStory() {
    return {
        Looks(Face::Happy),
        Npc("当然可以，兄弟，难得有人冲着正确的方向跟我说话。想聊点什么？"),
        Choice({
            {"和我聊一聊学校的生活吧", NextStory(SchoolLines, schoolIndex)},
            {"我想聊一聊研学", NextStory(YanXueLines, yanXueIndex)},
        }),
    };
}

// With three stories the position goes 0, 1, 2 and then stays at 2, since min(3, 2) is 2. The list
// must not be empty, and position must outlive the talk, because the step keeps a reference to it.
// The step is needed because AskForAStory builds both stories, though the player hears one.
Talk Fobbin::NextStory(std::span<const char* const> stories, std::size_t& position) {
    const std::size_t following = std::min(position + 1, stories.size() - 1);
    return {Npc(stories[position]), Do([&position, following] { position = following; })};
}

void Fobbin::ShowAndFadeIn() {
    SceneObject* display = ShowCharacterDisplay();
    if (!display) return;
    CanvasGroup& group = display->GetOrAdd<CanvasGroup>();
    // Must come before FadeTo, which takes the present alpha as its start.
    group.alpha = 0;
    RestartRoutine(fadeIn, FadeTo(&group, 1));
}

Routine Fobbin::FadeOutCurrentDisplayRoutine() {
    // Otherwise two fades would write the same alpha. Stopped at 0.4, he fades out from 0.4
    // without a jump.
    fadeIn.Stop();
    if (SceneObject* display = CurrentDisplayInstance()) co_await FadeTo(&display->GetOrAdd<CanvasGroup>(), 0);
}

// The group must exist at the call, since its alpha is read right here; later it may vanish, and
// the step then does nothing. The last step sets the target itself, so the fade ends exactly there
// whatever the curve gives at 1.
Routine Fobbin::FadeTo(Ref<CanvasGroup> group, float alpha) {
    const auto step = [this, group, start = group->alpha, alpha](float progress) {
        if (group) group->alpha = progress < 1 ? LerpUnclamped(start, alpha, fadeCurve.Evaluate(progress)) : alpha;
    };
    return Animate(fadeDuration, step, Clock::Real);
}

}  // namespace afterhours
