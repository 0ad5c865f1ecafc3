/*
 * Gives a character whose chance of knocking rises with an item in the player's bag and whose room
 * topics open with affection. GetDrawProbability looks into the bag at every call, so gaining or
 * losing the item counts from the next draw. The four knock talks each end in a choice between
 * letting him in and sending him off. Inside, BuildRoomDialogue compares Affection with two
 * thresholds that Describe exposes beside the boost settings.
 */
#include "game/cast/Quenby.h"

#include "engine/core/Fields.h"
#include "game/items/ItemBase.h"

namespace afterhours {

using namespace talk;

void Quenby::Describe(Fields& fields) {
    // The base class lists its own fields here; without this call they would be missing from the
    // description.
    CastMember::Describe(fields);
    fields("drawBoostItemPrefab", drawBoostItemPrefab)("drawBoostMultiplier", drawBoostMultiplier);
    fields("elderFavorPerTurn", elderFavorPerTurn)("nameDialogueFavorThreshold", nameDialogueFavorThreshold);
    fields("loveDialogueFavorThreshold", loveDialogueFavorThreshold);
}

float Quenby::GetDrawProbability(int studentsAlreadyDrawn) const {
    const float boost = HasDrawBoostItem() ? drawBoostMultiplier : 1;
    // The multiplier can push the product past 1, hence the clamp. With the default 1.5 a base
    // chance of 0.4 becomes 0.6, while 0.8 gives 1.2 and is cut to 1. A base chance of 0 stays 0,
    // so the item cannot bring him when the base class rules him out.
    return Clamp01(CastMember::GetDrawProbability(studentsAlreadyDrawn) * boost);
}

Talk Quenby::BuildFirstKnock() {
    return {
        NpcKnock("咚咚咚，咚咚咚咚……"),
        PlayerSay("谁啊？敲个没完了还。"),
        NpcKnock("咚咚咚咚咚咚咚咚咚！"),
        PlayerSay("哪个讨厌鬼，报上名来！"),
        Npc("我。"),
        SimpleChoice(
            {
                PlayerSay("原来是墨枝大人，快请进！"),
                Looks(Face::Smug),
                Npc("等等喵。你刚才是不是骂我讨厌鬼了？"),
                PlayerSay("没有没有，我说的是“好可爱”。"),
                Npc("哼，一个字都对不上喵。这笔账先记着。"),
            },
            {
                PlayerSay("墨枝，哪有这么敲门的，没礼貌。"),
                PlayerSay("小墨不乖，罚你在外面反省。"),
                Npc("切，不进就不进，本喵还嫌你屋里挤呢。走了！"),
                PlayerSay("唉，这孩子。"),
            }),
    };
}

Talk Quenby::BuildSecondKnock() {
    return {
        NpcKnock("咚，咚咚……刺啦刺啦（挠门）"),
        PlayerSay("这动静，准是不乖的墨枝。"),
        Looks(Face::Sad),
        Npc("走廊好冷，尾巴都冻直了……就让我进去嘛，喵？"),
        SimpleChoice({PlayerSay("这一声喵，把我心都喵化了。"), PlayerSay("快进来，暖和的地方给你留着。")},
                     {
                         PlayerSay("我承认，你是挺可爱。"),
                         PlayerSay("但卖萌对我没用。"),
                         PlayerSay("我可是全年级最硬的硬汉！"),
                         Npc("切，上回打疫苗嚎得最响的硬汉是吧？走了喵。"),
                     }),
    };
}

Talk Quenby::BuildFieldFailKnock() {
    return {
        Looks(Face::Sad),
        Npc("打野失败了喵……我就追了一下飞蛾，回过神来两手空空。还能回来吗？"),
        Choice({
            LetIn("放", Npc("呜哇，全世界就数你对我最好了喵！")),
            TurnAway("不放", Npc("那我只好当流浪猫了……路过纸箱的时候，记得看看里面有没有我。")),
        }),
    };
}

Talk Quenby::BuildCaughtKnock() {
    return {
        Looks(Face::Sad),
        Npc("呜呜呜，教官拎着我的帽子就把我提走了……我可以回家了吗？"),
        Choice({
            LetIn("放", Npc("谢谢喵！下次我一定先把尾巴藏好，再藏自己。")),
            TurnAway("不放", Npc("好吧……从今往后，小墨就要一个人捡瓶子过日子了喵。")),
        }),
    };
}

std::optional<RoomDialogueRoot> Quenby::BuildRoomDialogue() {
    // Both thresholds are inclusive and are tested while the options are built: by default
    // affection 60 opens the talk about his name and 100 the last one. Affection gained during a
    // conversation counts from the next build.
    return RoomDialogueRoot{
        .PickIdleLine = AnyOf({"这么快又来找我？离了本喵一刻钟都撑不住，好逊哦~", "《星尾旅团》——全员，出发喵！"}),
        .Options =
            {
                {"你喜欢二次元吗？", AboutCartoons()},
                {"你为什么叫墨枝？", AboutHisName(), Affection() >= nameDialogueFavorThreshold},
                {"你喜欢我吗？", AboutFriendship(), Affection() >= loveDialogueFavorThreshold},
            },
        .LeaveLabel = "（先不聊了）",
    };
}

Talk Quenby::AboutCartoons() {
    return {
        Looks(Face::Happy),
        Npc("喜欢呀！你以为我头上这对是天线吗？", "我一个季度追十二部番，光《魔法猫饭团》就刷了五遍。",
            "每年新出的二次元游戏也都要尝一口，手机内存天天喊救命。"),
        Looks(Face::Smug),
        Npc("怎么说也算半个老资历了喵。另外半个在补作业。"),
    };
}

Talk Quenby::AboutHisName() {
    return {
        Looks(Face::Surprised),
        Npc("诶？这个嘛……说了你可不许笑。", "我以前特别迷《星尾旅团》，里面有个拿树枝蘸墨画画的小猫妖，就叫墨枝。"),
        Looks(Face::Happy),
        Npc("她画什么都像土豆，还每次都特别得意，可爱得不行。", "所以我就把名字借来用啦。不打算还了喵。"),
    };
}

Talk Quenby::AboutFriendship() {
    return {
        Looks(Face::Happy),
        Npc("当然啦，这还用问喵？", "给我吃的，给我喝的，教官来了还帮我找地方躲，上哪儿找这么好的人。",
            "我们是天下第一好的朋友！拉钩，毕业了也算数！"),
    };
}

}  // namespace afterhours
