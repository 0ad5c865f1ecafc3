/*
 * Builds the talks at the door and in the room for a student who trades on the instructor's
 * timetable, and keeps track of one bribe. Turning him away at the second knock moves the
 * instructor's visit to the coming turn, while in the room he tells when that visit is due. The
 * bribe runs in steps: Bribe consumes a snack, SelectRoommate offers the room-mates, and Protect
 * records the one chosen. Those steps share the saved state, which lets a bribe already paid for
 * be taken up again later, and BribedRoommate turns the stored guid back into a student.
 */
#include "game/cast/Morrick.h"

#include "engine/core/Log.h"
#include "game/items/InventoryManager.h"
#include "game/night/NightGameManager.h"
#include "game/night/door/TurnEventManager.h"
#include "game/settings/Reach.h"
#include "game/threats/instructor/InteractableInstructor.h"

namespace afterhours {

using namespace talk;

namespace {

// The bribe is offered from exactly 50 upwards, whereas the two favour limits kept as fields have
// to be exceeded.
constexpr float BribeFavor = 50;
// The prompt in Bribe spells out the same 4 in its text, so the two have to change together.
constexpr int BribeStrength = 4;

constexpr auto WiseMan = "领桨:识时务者为俊杰。你，很有前途。";
constexpr auto Threat = "领桨:好，很好。没有我的特权罩着，有你们哭的时候！";

// Overwrites whatever turn was scheduled: refused on turn 3, he brings the instructor on turn 4.
// Without a night or an instructor nothing happens.
void ScheduleInstructorNext() {
    const NightGameManager* night = NightGameManager::Instance;
    if (!night || !night->Instructor()) return;
    const int turn = night->Instructor()->scheduledTurn = night->CurrentTurn() + 1;
    Log::Info("[Morrick] 拒绝领桨，教官已被强制插入下一回合（回合 {0}）", turn);
}

// He counts as present both when he is the pending character and when he still waits in the queue.
// Without a door manager the answer is no.
bool IsAtTheDoor(const InteractableInstructor* instructor) {
    const TurnEventManager* door = TurnEventManager::Instance;
    return door && (door->PendingCharacter() == instructor || door->IsCharacterInQueue<InteractableInstructor>());
}

}  // namespace

void MorrickSaveData::Describe(Fields& fields) {
    fields("baseSaveData", baseSaveData, Reach::StateText)("hasBribed", hasBribed)("roommateSelected",
                                                                                   roommateSelected);
    fields("bribedRoommateGuid", bribedRoommateGuid, Reach::Key);
}

void Morrick::Describe(Fields& fields) {
    SavedCastMember::Describe(fields);
    fields("preciseInfoFavor", preciseInfoFavor)("privilegeFavor", privilegeFavor);
}

// The student is looked up again on each call, since only the guid is saved. The result is null
// until a room-mate has been chosen, and also while no night is running.
InteractableStudent* Morrick::BribedRoommate() const {
    if (state.bribedRoommateGuid.empty() || !NightGameManager::Instance) return nullptr;
    return NightGameManager::Instance->TryGetStudent(state.bribedRoommateGuid);
}

// The cases go from the most urgent to the least: no night, no instructor, already at the door,
// not coming any more, and last a time of arrival.
std::string Morrick::GetNextInstructorInfo(bool precise) {
    const NightGameManager* night = NightGameManager::Instance;
    if (!night) return "时间系统异常……";
    InteractableInstructor* instructor = night->Instructor();
    if (!instructor) return "教官行踪不明……";
    // An instructor who is gone for good must not be given a new turn, so he skips both the door
    // test and the commitment and goes straight to the schedule test below.
    if (!instructor->IsGoneForeverByGenie()) {
        if (IsAtTheDoor(instructor)) return "嘘……别说话，他就在门外……";
        // This has to come before the schedule is read, so that the time told to the player is the
        // turn that was settled.
        instructor->CommitNextTurn();
    }
    // The last turn still counts as a visit: with 10 turns, a visit on turn 10 is announced and
    // one on turn 11 is not.
    if (!instructor->HasScheduledTurn() || instructor->scheduledTurn > night->MaxTurns())
        return "今晚教官应该不会再来了。";

    const std::string time = night->GetTurnTimeText(instructor->scheduledTurn);
    // Precision changes only the wording; both sentences carry the same time.
    return Format(precise ? "教官大概 {0} 会来，消息无误。" : "教官可能在 {0} 前后出现，你自己留神。", time);
}

Talk Morrick::PowerAngryThen() {
    return Fumes({.duration = 0.4f, .shakeStrength = 18, .tintStrength = 0.52f, .shakeFrequency = 34});
}

Talk Morrick::BuildFirstKnock() {
    return {
        Npc("领桨：哟，这不是咱们班的小透明吗？", "领桨：老实交代，你屋里是不是塞满了人？"),
        Choice({
            {"房间里没人", Npc("领桨：这么听教官的话？那领桨的话，你听不听？来，把门让开。")},
            {"房间被塞满了",
             {
                 Looks(Face::Surprised),
                 Npc("领桨：嚯！一、二、三……这么多人！", "领桨：八点以后不许串寝，教官的话你是一个字也没听进去啊。",
                     "领桨：他查起房来有多狠，你知道吗？连枕套都要翻过来抖三抖。"),
                 Looks(Face::Happy),
                 Npc("领桨：不过嘛——我是谁？领桨！全班的头一把交椅！", "领桨：教官几点巡楼、几点泡茶，我都门儿清。",
                     "领桨：让我进去坐镇，你和你这帮朋友，本领桨罩了。"),
             }},
        }),
        SimpleChoice(Npc("领桨：啊——连门都要给我让路。这，就是权力的滋味。"),
                     {PowerAngryThen(), Npc("领桨：你敢把领桨关在门外？行，你给我等着！")}),
    };
}

// The instructor is called by the last step of the refusal, after the parting lines, and not while
// the talk is being built. Letting him in leaves the schedule alone.
Talk Morrick::BuildSecondKnock() {
    return {
        Npc("领桨:又是我。这回我可跟教官打过招呼了，说502里头有动静。",
            "领桨:放我进去，万事好商量。不放？那就等着教官的大搜查吧。"),
        SimpleChoice(Npc(WiseMan),
                     {
                         PowerAngryThen(),
                         Npc("领桨:看来你是真不知道，“大搜查”这三个字有多重！",
                             "领桨:（小旗一甩，噔噔噔地走了）报——告——教——官——！"),
                         Do(ScheduleInstructorNext),
                     }),
    };
}

Talk Morrick::BuildFieldFailKnock() {
    return {
        Looks(Face::Upset),
        Npc("领桨:咳。跑腿这种基层工作，确实不是我的强项。", "领桨:我冲售货机亮了三次袖章，它理都不理我。",
            "领桨:权力在外头是不太好使，可在教官那儿，还是管用的。", "领桨:所以，先让我进去。",
            "领桨:有我在，教官的一举一动，你都能头一个知道。"),
        SimpleChoice(Npc(WiseMan), {PowerAngryThen(), Npc(Threat)}),
    };
}

Talk Morrick::BuildCaughtKnock() {
    return {
        Npc("领桨:被抓？那叫应邀谈话。教官还请我吃了碗泡面，加肠的。",
            "领桨:别人罚站，我喝汤。啧，权力的滋味，是红烧味的。", "领桨:开门吧。只要有我在，区区教官，不足挂齿。"),
        SimpleChoice(Npc("领桨:这就对了。回头我在小本本上给你加两分。"), {PowerAngryThen(), Npc(Threat)}),
    };
}

// The answer about the instructor is composed while the dialogue is built, not when the question
// is picked, so building it can already settle his next turn. The bribe and the option to go on
// choosing exclude each other through hasBribed; the second one covers a player who paid but has
// not yet named a room-mate.
std::optional<RoomDialogueRoot> Morrick::BuildRoomDialogue() {
    return RoomDialogueRoot{
        .PickIdleLine = AnyOf({
            "领桨:班规第七十条：没有一官半职的同学，找我请先预约。",
            "领桨:别看我戴眼镜，我一拳就能把你放倒。……猜拳的拳。",
            "领桨:讲了一晚上话，嗓子都冒烟了。领导得多喝水，你懂吧？",
        }),
        .Options =
            {
                {"教官什么时候来?", Npc("领桨:" + GetNextInstructorInfo(Affection() > preciseInfoFavor))},
                {"你是怎么当上领桨的?", Npc("领桨:选班干部那天，全班就数我举手最快。其实我当时是想去厕所。",
                                            "领桨:（小声）说真的，这差事哪有什么特权，净是搬作业和得罪人。")},
                {"你还有其他特权吗?",
                 Npc("领桨:只要有我在场，教官搜一回，就只带走一个人。", "领桨:至于为什么——机密。你的级别还不够。"),
                 Affection() > privilegeFavor},
                {"贿赂", [this] { return Bribe(); }, !state.hasBribed && Affection() >= BribeFavor},
                {"继续选择室友...", [this] { return SelectRoommate(); }, state.hasBribed && !state.roommateSelected},
            },
        .LeaveLabel = "(不打扰领桨行使权力)",
    };
}

// Makes one offer per snack found. Payment is wrapped in Later because it consumes the item, which
// must wait until that offer is picked.
Talk Morrick::Bribe() {
    std::vector<Option> offers;
    for (const ItemBase* item : FindSnacks(BribeStrength)) {
        // Only the asset id is captured, so the step does not depend on the item pointer still
        // being valid when it runs.
        const auto pay = [this, assetId = item->assetId] {
            // The flag takes the result of the consumption, so a snack that has gone in the
            // meantime leaves the bribe unpaid and open to another try.
            state.hasBribed = InventoryManager::Instance->ConsumeByAssetId(assetId, 1);
            return state.hasBribed ? SelectRoommate() : Npc("领桨: 东西呢？空着手可不算孝敬。");
        };
        offers.emplace_back("给他 " + item->itemName, Later(pay));
    }
    // Tells the player why there is nothing to give; this entry has no talk behind it.
    if (offers.empty()) offers.emplace_back("没有符合条件的物品");
    offers.emplace_back("再等等看");
    return {Npc("领桨: 想要特权？那得看看你有什么好东西孝敬我了。（需要恢复≥4的食物或饮料）"),
            Choice(std::move(offers))};
}

Talk Morrick::SelectRoommate() {
    return ChooseRoommate("领桨: 选择一个你要保下的人吧，今晚教官不会查他。", "领桨: 房间里好像没有其他人可以选了。",
                          [this](const InteractableStudent& student) { return Protect(student); });
}

// The guid and name are copied into the step, as the student reference may no longer be valid when
// it runs.
Talk Morrick::Protect(const InteractableStudent& student) {
    return {
        Do([this, guid = student.ItemGuid(), name = student.itemName] {
            // The flag and the guid are set in the same step, so the option to go on choosing
            // disappears just when BribedRoommate has a guid to look up.
            state.roommateSelected = true;
            state.bribedRoommateGuid = guid;
            Log::Info("[Morrick] 选定 {0} 作为受保护的室友", name);
        }),
        Npc(Format("领桨: 没问题，{0} 今晚会很安全。", student.itemName)),
    };
}

}  // namespace afterhours
