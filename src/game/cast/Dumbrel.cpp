/*
 * Runs a character whose talk in the room moves from one topic to the next and who can leave for
 * good. Answering a question sets its flag in `state`, and RefreshTopicFlow then moves on from the
 * first topic when that is complete. BuildRoomDialogue reads the topic index to choose the idle
 * line and the questions. A failed mission or a capture sets permanentlyGone, which silences him
 * at the door and takes him out of the draw.
 */
#include "game/cast/Dumbrel.h"
#include "game/settings/Reach.h"

namespace afterhours {

using namespace talk;

namespace {

// The values of `currentTopicIndex`.
constexpr int OnCreation = 0;
// The last topic. A further one also needs the upper bound in Describe, a branch in
// BuildRoomDialogue and a step in RefreshTopicFlow.
constexpr int OnKnowledge = 1;

}  // namespace

void DumbrelSaveState::Describe(Fields& fields) {
    fields("baseSaveData", baseSaveData, Reach::StateText)("permanentlyGone", permanentlyGone);
    fields("currentTopicIndex", currentTopicIndex, Within{OnCreation, OnKnowledge});
    fields("topic1_creation", topic1_creation)("topic1_serious", topic1_serious)("topic1_entertain", topic1_entertain);
    fields("topic2_relation", topic2_relation)("topic2_method", topic2_method)("topic2_redefine", topic2_redefine);
    fields("topic3_example", topic3_example)("topic3_analogy", topic3_analogy)("topic3_refute", topic3_refute);
    fields("topic4_whyAsked", topic4_whyAsked)("topic4_seekKnowledge", topic4_seekKnowledge);
    fields("topic4_practice", topic4_practice)("topic4_neither", topic4_neither);
}

float Dumbrel::GetDrawProbability(int studentsAlreadyDrawn) const {
    return state.permanentlyGone ? 0 : CastMember::GetDrawProbability(studentsAlreadyDrawn);
}

void Dumbrel::MarkFieldMissionFailed() {
    CastMember::MarkFieldMissionFailed();
    state.permanentlyGone = true;
    Log::Info("[Dumbrel] 打野失败，绒驮永久离场");
}

void Dumbrel::MarkCaughtByInstructor() {
    CastMember::MarkCaughtByInstructor();
    state.permanentlyGone = true;
    Log::Info("[Dumbrel] 被教官抓走，绒驮永久离场");
}

// Tested first, so once he is gone even the mission and capture talks of the base class are not
// reached.
Talk Dumbrel::BuildDoorDialogue(int knockCount) {
    return state.permanentlyGone ? Talk{} : CastMember::BuildDoorDialogue(knockCount);
}

// The first choice settles nothing, as neither option accepts or rejects; both lead on to
// SimpleChoice, which gives the answer. The neutral face in between undoes the happy one from the
// first option.
Talk Dumbrel::BuildFirstKnock() {
    return {
        Npc("晚上好。如你所见，我是一只羊驼。", "我知道，一只羊驼站在酒店五楼，看起来有些奇怪。电梯里的人也这么觉得。",
            "但今晚对我很重要。所以我冒昧前来，想借宿一夜。"),
        Choice({
            {"你看起来并不奇怪",
             {Looks(Face::Surprised), Npc("……你是第一个这么说的人。别人一般先问我会不会吐口水。"), Looks(Face::Happy),
              Npc("多么宽广的胸怀，简直可以在里面放牧。", "（他用那张大嘴高兴地嚼了嚼，虽然嘴里什么也没有。）")}},
            {"为什么今晚对你很重要？",
             {
                 Npc("因为我有许多话要说，而且非得在今晚说不可。"),
                 PlayerSay("什么话？"),
                 Npc("重要的话。"),
                 PlayerSay("依旧迷语人。"),
                 Npc("打哑谜毫无意义，我深以为然。可我要是在门口就讲完了，你还会让我进去吗？"),
             }},
        }),
        Looks(Face::Neutral),
        Npc("那么，我可以留宿吗？我不占床，还自带毛毯。"),
        SimpleChoice(Npc("谢谢你。门框有点矮，请容我先向它低个头。"),
                     Npc("没关系。但愿在另一个夜晚，这扇门会有不同的观点。")),
    };
}

Talk Dumbrel::BuildSecondKnock() {
    return {
        NpcKnock("笃，笃，笃。（是蹄子，很有礼貌的蹄子）"),
        Npc("又是我。那些话还没讲完，我在走廊里反刍了好几遍。可以让我进去吗？"),
        SimpleChoice(Npc("谢谢。我会长话短说的——这是一种修辞。"),
                     Npc("我明白了。也许下次吧，真理不怕等，就是有点冻蹄子。")),
    };
}

// An index that matches neither topic keeps the pensive idle line and offers no questions.
std::optional<RoomDialogueRoot> Dumbrel::BuildRoomDialogue() {
    RoomDialogueRoot root{.PickIdleLine = AnyOf({"……（沉思中）"}), .LeaveLabel = "（让绒驮静静思考）"};
    if (state.currentTopicIndex == OnCreation) {
        root.PickIdleLine = AnyOf({"我嚼了很久才嚼明白：在创作里，严肃性和娱乐性并不是对头。"});
        root.Options = QuestionsOnCreation();
    } else if (state.currentTopicIndex == OnKnowledge) {
        root.PickIdleLine =
            AnyOf({"从现象一路分析到结论，这办法很好用。\n"
                   "可惜走这条路的是人，难免带着主观。\n"
                   "立场挪一步，结论就跟着搬一次家。"});
        root.Options = QuestionsOnKnowledge();
    }
    return root;
}

// The flag is set before the answer is spoken, so a question counts as asked once its talk has
// begun. The condition is read when the option is built and closes it the next time.
RoomDialogueOption Dumbrel::Once(std::string label, Flag asked, Talk answer, bool isOpen) {
    return {std::move(label), Talk{Note(asked), std::move(answer)}, isOpen && !(state.*asked)};
}

// Captures which flag to set, not its value, so the step writes to `state` as it is when the step
// runs.
Talk Dumbrel::Note(Flag flag) {
    return Do([this, flag] {
        state.*flag = true;
        RefreshTopicFlow();
    });
}

// Puts the whole record back to its defaults, the topic index included, and carries over
// permanentlyGone alone. A new field that must outlast a reset has to be saved and put back in the
// same way.
void Dumbrel::ResetTopicProgress() {
    const bool isGone = state.permanentlyGone;
    state = {};
    state.permanentlyGone = isGone;
}

void Dumbrel::RefreshTopicFlow() {
    if (state.currentTopicIndex == OnCreation && state.Topic0Complete()) state.currentTopicIndex = OnKnowledge;
}

}  // namespace afterhours
