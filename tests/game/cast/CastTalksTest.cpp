/*
 * Searches the students' talks for paths that hang, show an empty line or leave a knock
 * unanswered. A walk plays a talk from the same saved state, follows a planned list of button
 * labels and then chooses freely, putting the new buttons it passes by on a stack as plans for
 * later walks. What is said is overheard in the log, which supplies the line that a choice is
 * filed under. The whole search runs once for each situation in the table.
 */
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/night/screens/NightGameDialogueCanvas.h"
#include "game/students/StudentFixture.h"

namespace afterhours {
namespace {

// The labels of the buttons that were pressed, in order.
using Path = std::vector<std::string>;

struct Situation {
    const char* name;
    bool inRoom = false;
    StudentMissionState missionState = StudentMissionState::None;
    int earlierKnocks = 0;
    bool isWellOff = true;  // Liked, rich and with a bag of everything.
    bool hasReasonToReturn = false;
};

// These come to trade or to beg as well, which is no request to be let in.
const std::set<std::string> Peddlers{"糖柯", "蔺渡舟"};

// Some choose their later talk by a saved flag and not by the count of their knocks.
std::string WithReasonToReturn(const std::string& state) {
    const std::string pleading = Replace(state, R"("requestEntryNext":false)", R"("requestEntryNext":true)");
    return Replace(pleading, R"("doorProgress":0)", R"("doorProgress":1)");
}

// Plays one talk on the real canvas again and again, until every button that it can show has been pressed.
class CastTalksTest : public StudentFixture, public testing::WithParamInterface<Situation> {
protected:
    // Makes a talk that hangs fail instead of running forever.
    static constexpr int LongestTalkInFrames = 6000;

    void WalkEveryPath(InteractableStudent& student) {
        const std::string start = student.CaptureSaveState();
        tried.clear();
        waiting = {Path{}};
        // The last plan added is walked first. A failure holds for the whole test, so it also
        // keeps the students after this one from being walked.
        while (!waiting.empty() && !HasFailure()) {
            const Path plan = std::move(waiting.back());
            waiting.pop_back();
            SetTheScene(student, start);
            Walk(student, plan);
        }
        if (student.IsActive()) student.Deactivate();
    }

private:
    void SetTheScene(InteractableStudent& student, const std::string& start) {
        const Situation& situation = GetParam();
        student.Initialize();
        student.RestoreSaveState(situation.hasReasonToReturn ? WithReasonToReturn(start) : start);
        student.Stats()->SetAffection(situation.isWellOff ? 100 : 0);
        student.SetKnockCount(situation.earlierKnocks);
        student.SetMissionState(situation.missionState);
        if (situation.inRoom) student.Activate();
        FillBag(situation.isWellOff);
        // Seeded last, after whatever the setup draws, so that a replayed plan meets the same
        // lines as the walk that made it.
        Random::Seed(1);
    }

    static void FillBag(bool isWellOff) {
        constexpr int Kinds = 20;
        Bag().ClearAll();
        Bag().SetMoney(isWellOff ? 500 : 0);
        // Nothing is given to a player who is not well off: the condition fails before the first
        // kind.
        for (int kind = 1; isWellOff && kind <= Kinds; ++kind) Bag().Give(&Kind(kind), Kind(kind).stackable ? 3 : 1);
    }

    void Walk(InteractableStudent& student, const Path& plan) {
        const bool inRoom = GetParam().inRoom;
        const int answersBefore = answers;
        const Completion ended;
        inRoom ? student.PlayRoomDialogue(ended.Signal()) : student.PlayDoorEvent(ended.Signal());
        const auto& canvas = inRoom ? NightGameDialogueCanvas::RoomInstance : NightGameDialogueCanvas::Instance;

        Path path;
        for (int frame = 0; frame < LongestTalkInFrames && !ended.IsDone(); ++frame) {
            player.Step();
            GoOn(*canvas->Owner().FindChild("Panel"), plan, path);
        }
        SCOPED_TRACE(student.itemName + ": " + Join(path, " > "));
        ASSERT_TRUE(ended.IsDone());
        EXPECT_EQ(blankLines, 0);
        if (!inRoom && !Peddlers.contains(student.itemName)) {
            // Counted from before the talk: a knock ends in exactly one answer, taken in or turned
            // away.
            EXPECT_EQ(answers - answersBefore, 1);
        }
    }

    void GoOn(const SceneObject& panel, const Path& plan, Path& path) {
        Path labels;
        const std::vector<SceneObject*> buttons = panel.FindChild("Choices")->Children();
        for (const SceneObject* button : buttons) labels.push_back(button->GetInChildren<Label>()->text);
        if (buttons.empty()) {
            // Once to finish the line, once to go on.
            for (int click = 0; click < 2; ++click) panel.Get<Button>()->onClick.Raise();
            return;
        }
        // A button without a label counts as an empty line too.
        blankLines += static_cast<int>(std::ranges::count_if(labels, IsBlank));
        const std::size_t picked = Pick(labels, plan, path);
        path.push_back(labels[picked]);
        buttons[picked]->Get<Button>()->onClick.Raise();
    }

    // Follows the plan, and beyond it takes one new button and plans for the others. The last button is the way out.
    std::size_t Pick(const Path& labels, const Path& plan, const Path& path) {
        const auto planned = path.size() < plan.size() ? std::ranges::find(labels, plan[path.size()]) : labels.end();
        // A planned label that is not on offer falls through to a free choice.
        if (planned != labels.end()) return planned - labels.begin();

        std::optional<std::size_t> picked;
        for (std::size_t index = 0; index < labels.size(); ++index) {
            // Filed as tried when first seen, even if only planned. With new labels A, B and C
            // this walk takes A and queues the path so far plus B and plus C; the one queued last
            // is walked next.
            if (!tried.insert({lastLine, labels[index]}).second) continue;
            if (picked) {
                waiting.push_back(path);
                waiting.back().push_back(labels[index]);
            }
            picked = picked.value_or(index);
        }
        return picked.value_or(labels.size() - 1);
    }

    void Hear(std::string_view logLine) {
        constexpr std::string_view Spoken = "[DialogueCanvas] 开始对话 — 内容：";
        // The two endings are the log's words for being let into the room and for being refused.
        if (logLine.ends_with(" 被接受进入房间") || logLine.ends_with(" 被拒绝")) ++answers;
        if (!logLine.starts_with(Spoken)) return;
        lastLine = logLine.substr(Spoken.size());
        if (IsBlank(lastLine)) ++blankLines;
    }

    std::set<std::pair<std::string, std::string>> tried;  // A button, and the line under which it was offered.
    std::vector<Path> waiting;
    std::string lastLine;
    int answers = 0;
    int blankLines = 0;
    // Declared last, so that the fields Hear writes to exist before the first line can arrive.
    LogListener listener{[this](LogLevel, std::string_view line) { Hear(line); }};
};

TEST_P(CastTalksTest, EveryPathEndsAnswersTheKnockAndHasNoEmptyLine) {
    const std::vector<InteractableStudent*> students = Night().GetAllRegisteredStudents();
    ASSERT_FALSE(students.empty());
    for (InteractableStudent* student : students) {
        // In the room, a student without a talk is passed over.
        if (!GetParam().inRoom || student->BuildRoomDialogue()) WalkEveryPath(*student);
    }
}

// What a row leaves out keeps its default: "FirstKnock" is a well-off player at the door with no
// earlier knock and no mission.
const Situation Situations[] = {
    {.name = "FirstKnock"},
    {.name = "FirstKnockWithNothingToGive", .isWellOff = false},
    {.name = "LaterKnock", .earlierKnocks = 1, .hasReasonToReturn = true},
    {.name = "AfterAMission", .missionState = StudentMissionState::MissionSuccess},
    {.name = "AfterAFailedMission", .missionState = StudentMissionState::MissionFailed},
    {.name = "AfterACapture", .missionState = StudentMissionState::CaughtByInstructor},
    {.name = "InTheRoom", .inRoom = true},
    {.name = "InTheRoomWithNothingToGive", .inRoom = true, .isWellOff = false},
};

INSTANTIATE_TEST_SUITE_P(Cast, CastTalksTest, testing::ValuesIn(Situations),
                         [](const auto& each) { return each.param.name; });

}  // namespace

}  // namespace afterhours
