/*
 * Runs a visitor who gets one knock at the door, plus another after a failed mission, and who can
 * be lost for good. The draw asks MayStillKnock whether he may come; his talks then let him in or
 * end in LeavesForGood, which shuts that gate. Talks are built as lists of steps, and their Do
 * steps change `state` when the player reaches them, not while the list is being built.
 */
#include "game/cast/Pindle.h"

#include "game/items/InventoryManager.h"
#include "game/settings/Reach.h"

namespace afterhours {

using namespace talk;

namespace {

constexpr int GrassPerMission = 20;

}  // namespace

// SavedCastMember fills a fresh record through this list, so a field left out would come back from
// a restore at its default.
void PindleSaveData::Describe(Fields& fields) {
    fields("baseSaveData", baseSaveData, Reach::StateText)("permanentlyGone", permanentlyGone)("topic2Unlocked",
                                                                                               topic2Unlocked);
}

void Pindle::Describe(Fields& fields) {
    CastMember::Describe(fields);
    fields("grassPrefab", grassPrefab)("appearAfterTurn", appearAfterTurn);
}

float Pindle::GetDrawProbability(int studentsAlreadyDrawn) const {
    // With the default of 12 he scores 0 through turn 11 and gets the base class's chance from
    // turn 12 on.
    if (CurrentTurn() < appearAfterTurn || !MayStillKnock()) return 0;
    return CastMember::GetDrawProbability(studentsAlreadyDrawn);
}

// Coming back from a failed mission does not count as asking twice.
bool Pindle::MayStillKnock() const {
    // Being gone or dead is final. Otherwise he may knock if he has not knocked yet, or if his
    // mission failed; one knock and no failed mission gives false.
    return !state.permanentlyGone && !isDead && (KnockCount() == 0 || FieldMissionFailed());
}

void Pindle::MarkCaughtByInstructor() {
    CastMember::MarkCaughtByInstructor();
    // Sets isDead as well, so MayStillKnock refuses him even while FieldMissionFailed holds.
    MarkGone();
    Log::Info("[Pindle] 驹驹被教官抓走，永久离场。");
}

void Pindle::RecoverAfterMission() {
    if (!grassPrefab || !InventoryManager::Instance)
        return Log::Warning("[Pindle] 未配置草的预制件或背包不存在，无法发放草！");
    if (GiveItem(grassPrefab, GrassPerMission))
        Log::Info("[Pindle] 驹驹打野归来，为你衔回了 {0} 棵草！", GrassPerMission);
}

Talk Pindle::HorseAngryThen() {
    return Fumes({.duration = 0.36f, .shakeStrength = 15, .tintStrength = 0.44f, .shakeFrequency = 32});
}

Talk Pindle::BuildFirstKnock() {
    return {
        Npc("你好，我是驹驹。深夜打扰，请问可以进去吗？蹄子已经在地垫上蹭过了。"),
        Choice({
            {"？驹驹怎么会讲话？",
             {
                 Looks(Face::Happy),
                 Npc("因为驹驹是方圆十里最聪明的小马。胸前这枚奖章可不是捡的。",
                     "讲话有什么难的？天天听游客说“快看，驴”，急也急会了。",
                     "聪明的小马能替你解决很多问题。你们不是常说吗，办法“马上”就有。", "所以，驹驹可以进去了吗？"),
                 Choice({
                     LetIn("放他进门", Npc("谢谢！驹驹会很乖的，站着就能睡，绝不打扰任何人。")),
                     {"拒绝进入",
                      {Looks(Face::Upset),
                       Npc("好吧，驹驹另找住处。好马不敲回头门。", "（嗒，嗒，嗒，蹄声进了电梯。）"), LeavesForGood()}},
                 }),
             }},
            {"帮我驮行李我就让你进门",
             {
                 HorseAngryThen(),
                 Npc("马可杀，不可辱！驹驹戴的是安全帽，不是行李架！",
                     "想得到驹驹的信任，第一步是尊重。你第一步就踩驹驹蹄子上了。", "（他一甩尾巴，头也不回地走了。）"),
                 LeavesForGood(),
             }},
        }),
    };
}

Talk Pindle::BuildFieldFailKnock() {
    return {
        Looks(Face::Upset),
        Npc("外面太危险了，有个小孩非要往驹驹耳朵里投币。驹驹可以回来吗？"),
        Choice({LetIn("进来吧", {})}),
    };
}

Talk Pindle::BuildCaughtKnock() {
    return {Looks(Face::Upset), Npc("驹驹被抓到了，饲养员已经在楼下等着了。后会有期。（他垂着尾巴走了。）"),
            LeavesForGood()};
}

Talk Pindle::LeavesForGood() {
    // The lambda delays MarkGone: a talk that merely contains this branch loses nobody, and he is
    // gone only once the player gets to it.
    return {Do([this] { MarkGone(); }), Reject()};
}

std::optional<RoomDialogueRoot> Pindle::BuildRoomDialogue() {
    return RoomDialogueRoot{
        .PickIdleLine = AnyOf({
            "迎着风，鬃毛飞扬，真是美妙！……空调可以再开大一档吗？",
            "聪明的小马会带来好运。你今晚已经很走运了，你见到了驹驹。",
            "马是自由的，马可以出现在任何地方。包括五楼。",
        }),
        .Options =
            {
                {"你有什么本领吗？", AboutHisTalents()},
                {"你来自哪里？", AboutHisHome()},
                {"钢厂的生活怎么样？",
                 Npc("其实挺好的，包吃包住，冬天挨着高炉，还算有编制。",
                     "就是有点闷，所以驹驹偶尔溜出来逛逛。门禁密码是六个八，你别说出去。"),
                 state.topic2Unlocked},
            },
        .LeaveLabel = "（让驹驹自己待着）",
    };
}

Talk Pindle::AboutHisTalents() {
    return Npc("驹驹和你那些同学不一样，不会饿，也不会渴，出门前吃过了。",
               "驹驹也不会无聊，盯着墙就能看一宿。只要有个落蹄的地方就行。",
               "不过要是派驹驹去打野，驹驹只会带草回来。那已经是驹驹能想到的最好的东西了。");
}

// Unlocks the steel mill topic. BuildRoomDialogue reads the flag while it builds its options, so
// the topic opens the next time that runs.
Talk Pindle::AboutHisHome() {
    return {
        Looks(Face::Happy),
        Npc("附近那家钢厂的动物园。对，钢厂里有动物园，你先接受驹驹会讲话，这个就不难了。",
            "驹驹是园里最聪明的小马。园里一共一匹小马，但这不影响含金量。"),
        Do([this] { state.topic2Unlocked = true; }),
    };
}

}  // namespace afterhours
