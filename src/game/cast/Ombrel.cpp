/*
 * Builds the talks of a student who hides at his first knock and then springs into view. That
 * entrance is a step within the talk: it shows his picture and hands it to PlayBounceIn, which
 * starts a coroutine moving it up to its resting place along an elastic curve. The other knocks
 * and the room talk are plain dialogue, except that the knock after being caught also resets his
 * mission state.
 */
#include "game/cast/Ombrel.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/scene/Transform.h"

namespace afterhours {

using namespace talk;

namespace {

// Maps progress from 0 to 1 onto a damped swing around 1, with the ends pinned to exactly 0 and 1.
// An elasticity of 0.4 gives an amplitude of 0.3; at x = 0.15 the sine is at its peak and the
// decay is about 0.35, so the result is about 1.11, an overshoot that dies away as x grows.
float EaseOutElastic(float x, float elasticity) {
    constexpr float Period = 0.3f;
    if (x <= 0 || x >= 1) return Clamp01(x);
    const float amplitude = Lerp(0.1f, 0.6f, elasticity);
    return std::exp2(-10 * x) * amplitude * std::sin((x - Period / 4) * 2 * Pi / Period) + 1;
}

}  // namespace

void Ombrel::Describe(Fields& fields) {
    CastMember::Describe(fields);
    fields("brotherFavorThreshold", brotherFavorThreshold)("bounceOffsetY", bounceOffsetY);
    fields("bounceDuration", bounceDuration)("bounceElasticity", bounceElasticity);
}

Talk Ombrel::BrotherUpsetThen() {
    return AngryThen({.duration = 0.24f, .shakeStrength = 8, .tintStrength = 0.18f, .shakeFrequency = 24});
}

// Stronger than BrotherUpsetThen in every value, and kept for the refusal after he was caught.
Talk Ombrel::BrotherBreakThen() {
    return AngryThen({.duration = 0.32f, .shakeStrength = 12, .tintStrength = 0.28f, .shakeFrequency = 28});
}

Talk Ombrel::BuildFirstKnock() {
    // The talk shows his picture itself, after the line that finds nobody outside; showing it
    // beforehand would give him away.
    autoShowDoorDisplay = false;
    return {
        Npc("(敲门声)", "（奇怪，门外怎么一个人也没有？）"),
        Do([this] { PlayBounceIn(ShowCharacterDisplay()); }),
        Looks(Face::Happy),
        Npc("你再看看呢？嘿——！", "正是在下，楚侯！游戏打腻了，特来与兄弟们共商大计——比如夜宵吃什么！"),
        Choice({
            LetIn("原来是你,快进来吧", Npc("好！不枉我在门口蹲到腿麻，你是真兄弟！")),
            TurnAway("抱歉,还不行",
                     {BrotherUpsetThen(), Npc("好哇，原来你就是这么对兄弟的。", "没爱了，彻底没爱了。告辞！")}),
        }),
    };
}

Talk Ombrel::BuildSecondKnock() {
    return {
        Npc("独乐乐不如众乐乐。一个人玩太没劲了，还得是跟兄弟们在一块儿。"),
        Choice({
            LetIn("行,快进来", Npc("千金易得，兄弟难求啊！")),
            TurnAway("不太行,人太多了",
                     {BrotherUpsetThen(), Npc("偌大一个502，竟容不下我一人？淡了，兄弟情终究是淡了。")}),
        }),
    };
}

Talk Ombrel::BuildFieldFailKnock() {
    return {
        Looks(Face::Sad),
        Npc("不——！想我堂堂搜刮大师，竟也有马失前蹄的一天！"),
        Choice({
            LetIn("没事,人回来就好", Npc("患难见真情……这样的兄弟，打着灯笼都难找啊！")),
            TurnAway("犯此大错,军法处置!",
                     {BrotherUpsetThen(), Npc("对兄弟竟如此绝情！不劳主公动手，末将自己流放自己！")}),
        }),
    };
}

// The mission state is reset while the talk is being built, so the reset holds whichever answer
// the player picks.
Talk Ombrel::BuildCaughtKnock() {
    // He bears no grudge and no bandage: if he comes in, it is as if for the first time.
    SetMissionState(StudentMissionState::None);
    return {
        Looks(Face::Sad),
        Npc("教官从校规第一条训到第四十八条，兄弟我差点就回不来了……"),
        Choice({
            LetIn("是我没保护好兄弟",
                  Npc("这怎么能怪你！要怪就怪我这披风太红。", "一日是兄弟，一辈子是兄弟，咱们永不分离！")),
            TurnAway("你在这目标太大,教官容易来抓",
                     {
                         PlayerSay("你在这目标太大,教官容易来抓。"),
                         Looks(Face::Sad),
                         BrotherBreakThen(),
                         Npc("你……", "呜呜，借口，都是借口！我走，我走还不行吗……我可真走了啊！"),
                     }),
        }),
    };
}

// The question about brotherhood needs a favour above the threshold: with the default of 50,
// exactly 50 is not enough.
std::optional<RoomDialogueRoot> Ombrel::BuildRoomDialogue() {
    return RoomDialogueRoot{
        .PickIdleLine = AnyOf({
            "别看我平时傻乎乎的，我正经起来，连我自己都不认识。",
            "一日是兄弟，一辈子是兄弟，永不分离！",
            "天苍苍，野茫茫，泡面没有火腿肠。",
        }),
        .Options =
            {
                {"你打野能力强吗?", AboutScavenging()},
                {"什么样的人,才能算的好兄弟?", AboutBrotherhood(), GetFavor() > brotherFavorThreshold},
            },
        .LeaveLabel = "(让兄弟歇会儿)",
    };
}

Talk Ombrel::AboutScavenging() {
    return {
        Looks(Face::Smug),
        Npc("笑话！你去打听打听，谁是咱们班的搜刮大师？", "论打野，我闭着眼都能摸出两包辣条，实力毋庸置疑。",
            "所以我撤得也比别人快得多。别人还在找楼梯，我已经回来敲门了。"),
    };
}

Talk Ombrel::AboutBrotherhood() {
    return {
        Looks(Face::Neutral),
        Npc("好兄弟啊……不在于分我几包零食，在于他是真的懂我。", "《诗经》里有这么两句：", "知我者，谓我心忧；"),
        Looks(Face::Happy),
        Npc("不知我者，谓我何求。……你没笑我，那你就算一个。"),
    };
}

// The handle is kept in a member so that a new entrance replaces one still running, and two
// routines do not move the same picture. Without a display nothing is started.
void Ombrel::PlayBounceIn(SceneObject* display) {
    if (display) RestartRoutine(bounce, BounceInRoutine(&display->GetTransform()));
}

Routine Ombrel::BounceInRoutine(Ref<Transform> picture) {
    // Where the picture stands now is taken as its resting place, so it must already be there when
    // the routine begins.
    const Vec2 end = picture->anchoredPosition;
    const Vec2 start = end - Vec2{0, bounceOffsetY};
    picture->anchoredPosition = start;
    // Capturing by reference works because the coroutine's frame, which holds these locals, lives
    // on while it waits for the animation below.
    const auto step = [&](float t) {
        // The picture may disappear during the animation, so it is tested at each step. The lerp
        // must be unclamped, or the overshoot would be cut off: with an offset of 400, a value of
        // 1.11 lifts it about 44 units past its end.
        if (picture) picture->anchoredPosition = LerpUnclamped(start, end, EaseOutElastic(t, bounceElasticity));
    };
    co_await Animate(bounceDuration, step);
}

}  // namespace afterhours
