/*
 * Holds the conversations of a character whose room topics follow his workout record, and the
 * rules for saving that record. The first workout is reached through the talk about hobbies; once
 * workoutCount is above 0, that topic closes and direct workouts and training for others open.
 * Options read `state` as the dialogue is built, while Do steps change it as the talk is played.
 */
#include "game/cast/Tarvane.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/settings/Reach.h"

namespace afterhours {

using namespace talk;

void TarvaneSaveData::Describe(Fields& fields) {
    fields("baseSaveData", baseSaveData, Reach::StateText)("permanentlyGone", permanentlyGone);
    fields("workoutUnlocked", workoutUnlocked)("workoutCount", workoutCount, Reach::PerTurn)("badmintonUsed",
                                                                                             badmintonUsed);
    fields("trainedStudentGuids", trainedStudentGuids, Reach::Students.Once(), Reach::Key);
    fields("genieAttractionTurn", genieAttractionTurn, Reach::TurnOrNone);
}

void Tarvane::AfterRestore() {
    // BeforeSave derives workoutUnlocked from the count, and this keeps the two in step the other
    // way: unlocked with a count of 0 becomes 1, while a count of 4 stays 4.
    state.workoutCount = std::max(state.workoutCount, state.workoutUnlocked ? 1 : 0);
    std::erase(state.trainedStudentGuids, "");
    // Brings a turn of 0 or below to the one value that stands for no override.
    if (!HasGenieMysteryAttractionOverride()) state.genieAttractionTurn = -1;
}

std::string Tarvane::SomeoneInTheRoom() {
    const std::vector<InteractableStudent*> students = StudentsInRoom();
    // The empty room is handled first, so Random::Pick gets a list with someone in it.
    return students.empty() ? "同学们" : Random::Pick(students)->itemName;
}

// The replies are named because `welcome` serves two paths, the direct yes and the yes after his
// explanations. SomeoneInTheRoom runs while the talk is built, so the name is drawn even if the
// player does not take the path that mentions it.
Talk Tarvane::BuildFirstKnock() {
    const Talk welcome = Npc("真是俺的好兄弟！", "放心，跟着锚叔练一晚上，明早你就是肌肉猛男！");
    const Talk farewell = Npc("什么？这么好的机会你都不要？", "你拒绝的不是俺，是深蹲的快乐啊！",
                              "算了算了，俺回去打手游了，好歹练练手指头。");
    const Talk doubts = {
        Looks(Face::Smug),
        Npc("当然是练出一副强健的体魄！", "真的，你别往后退啊，俺就带了俩哑铃。"),
        PlayerSay("你这样子，让我很难相信啊"),
        Looks(Face::Sad),
        Npc("咱俩十秒钟前才结下的兄弟情，你怎么说忘就忘了？"),
        Looks(Face::Happy),
        Npc(Format("好像还有{0}的声音，真热闹啊~", SomeoneInTheRoom()),
            "人多正好做操！快让俺进去，热身俺都在走廊做完了。"),
        SimpleChoice(welcome, farewell),
    };
    return {
        Npc("Hello，兄弟，我是你的锚叔，能让我进来练练吗？"),
        Choice({{"你练啥？", doubts}, LetIn("OK，快进来吧~TVT", welcome)}),
    };
}

Talk Tarvane::BuildSecondKnock() {
    return {
        Looks(Face::Angry),
        Npc("气死俺了！九连胜啊，让四个在出生点看风景的队友给断了！", "手游这东西，真是害人不浅，还不长肌肉。"),
        Looks(Face::Sad),
        Npc("屋里就剩俺和哑铃，它又不会聊天……兄弟，让俺进去呗？"),
        SimpleChoice(Npc("哎，这就对了嘛！", "让俺看看你屋里有啥器材……嗯，这床头柜的分量就不错。"),
                     Npc("行吧。锚叔不在，同学们的体能可就托付给你了。", "盯着他们练，不练成肌肉猛男，谁也不许睡！")),
    };
}

std::optional<RoomDialogueRoot> Tarvane::BuildRoomDialogue() {
    // Splits the menu into before and after the first workout, so the hobby topic and the two
    // workout options are not open together.
    const bool hasWorkedOut = state.workoutCount > 0;
    return RoomDialogueRoot{
        .PickIdleLine = AnyOf({
            "坐着也是坐着，兄弟，起来练两组？",
            "嘿——哈！嘿——哈！再来最后一个！",
            "俯卧撑，九十七，九十八……哎你一过来，俺数到几了？一，二……",
        }),
        .Options =
            {
                {"你有什么爱好？", AboutHobbies(), !hasWorkedOut},
                {"研学完我们一起打羽毛球吧", AboutBadminton(), !state.badmintonUsed},
                {"我要锻炼！！！", {Looks(Face::Happy), Npc("有劲！！"), Workout()}, hasWorkedOut},
                {"你要和其他同学一起锻炼嘛~",
                 {Npc("那必须的！", "全班的体测成绩，可都指望着俺呢。"), ChooseTrainee()},
                 hasWorkedOut},
            },
        .LeaveLabel = "离开",
    };
}

Talk Tarvane::AboutHobbies() {
    return {
        Npc("锻炼"),
        PlayerSay("？"),
        Looks(Face::Surprised),
        Npc("哦，一个还不够是吧？", "那你容俺想想啊……"),
        Looks(Face::Smug),
        Npc("咳咳。", "本人爱好广泛：画画，锻炼，以及锻炼完了再加练。", "想和我一起锻炼吗？"),
        Choice({{"Yes！！！", Workout()}, {"还是算了吧"}}),
    };
}

// Marks the topic as used in its first step, before he speaks, so the next build of the room
// dialogue closes it.
Talk Tarvane::AboutBadminton() {
    return {
        Do([this] { state.badmintonUsed = true; }),
        Looks(Face::Happy),
        Npc("一言为定！正好让俺看看你长进了没有。这回可别再把球打到房梁上去了。"),
    };
}

}  // namespace afterhours
