#include <fstream>

#include "FullestNightTest.h"
#include "engine/core/Json.h"
#include "engine/platform/Files.h"
#include "game/missions/FieldMissionManager.h"
#include "game/night/students/StudentTooltip.h"
#include "game/progress/NewSaveSystem.h"
#include "game/run/GameFlowManager.h"

// Every number of a night's save, in the run's records, in the night's and in the state texts nested in them, each
// replaced by numbers that a file may hold and play cannot reach. The save is loaded and its night played on.
namespace afterhours {
namespace {

// A number that its field's type holds is held to what play can reach, and the file loads as if play had written it;
// one that the type cannot hold makes its text damaged.
struct Wild {
    std::string_view text;
    bool fitsAnInt;
    bool fitsAFloat;
};
constexpr Wild WildNumbers[] = {{"2147483647", true, true}, {"-2147483648", true, true}, {"-1", true, true},
                                {"1e38", false, true},      {"1e309", false, false},     {"NaN", false, false}};

// The state texts of the room's objects nest as strings, one in the other.
bool IsStateText(const Value& value) {
    return value.kind == Value::Kind::Text && value.text.starts_with('{');
}

// Calls `visit` with every number of the JSON, at its depth of nesting in state texts; it may change its text.
void EachNumber(Value& value, int depth, const std::function<void(Value&, int)>& visit) {
    if (value.kind == Value::Kind::Number) return visit(value, depth);
    if (IsStateText(value)) {
        Value nested = Value::ParseJson(value.text);
        EachNumber(nested, depth + 1, visit);
        value.text = nested.ToJson(false);
        return;
    }
    for (Value& item : value.items) EachNumber(item, depth, visit);
}

// Where a field's number is in the file: its keys from the top.
void EachList(const Value& value, const std::string& path,
              const std::function<void(const Value&, const std::string&)>& visit) {
    if (value.IsList()) visit(value, path);
    if (IsStateText(value)) return EachList(Value::ParseJson(value.text), path, visit);
    for (const Value& item : value.items) EachList(item, path + "/" + item.key, visit);
}

bool IsWhole(const Value& number) {
    return number.text.find_first_of(".e") == std::string::npos;
}

class SaveNumbersTest : public FullestNightTest {
protected:
    // A few turns, each with every student of the room under the pointer, while the door keeps becoming ready.
    void PlayOn() {
        Play("see scene LoadingScene\nsee not scene LoadingScene\nsee scene NightGameScene");
        for (int turns = 0; turns < 3 && !Night().IsEndingLocked(); ++turns) {
            player.Await("the door", [] { return Door().IsDoorReady() || Night().IsEndingLocked(); });
            for (StudentTooltip* tooltip : FindAll<StudentTooltip>(Inactive::Include)) {
                for (InteractableStudent* student : Night().ActiveStudents()) {
                    tooltip->Show(student, student->Stats());
                    player.Step();
                }
                tooltip->Hide();
            }
            if (Night().IsEndingLocked()) break;
            ClearDoor();
            const int turn = Night().CurrentTurn();
            Night().NextTurn();
            player.Await("the next turn", [&] { return Night().CurrentTurn() > turn || Night().IsEndingLocked(); });
        }
        GameFlowManager::Instance->ReturnToMainMenu();
        Play("see scene MainMenuScene\nsee not scene NightGameScene\nwait 1");
    }

    // The night's turn goes alone, for it decides how many turns are left to play on.
    enum class Group { OutsideTheStateTexts, TheTurn, InTheStateTexts };

    static Group GroupOf(const Value& number, int depth) {
        if (depth > 0) return Group::InTheStateTexts;
        return number.key == "currentTurn" ? Group::TheTurn : Group::OutsideTheStateTexts;
    }

    // The base with each number of the group replaced; the count of numbers replaced.
    int Replace(std::string& text, Group group, const Wild& wild) const {
        Value save = Value::ParseJson(base);
        int replaced = 0;
        EachNumber(save, 0, [&](Value& number, int depth) {
            // Whether a save names a step that the run has is the loader's to judge.
            if (GroupOf(number, depth) != group || number.key == "flowStepIndex" || number.key == "context") return;
            ++replaced;
            const bool fits = IsWhole(number) ? wild.fitsAnInt : wild.fitsAFloat;
            damaged = damaged || !fits;
            number.text = wild.text;
        });
        text = save.ToJson(true);
        return replaced;
    }

    mutable bool damaged = false;
};

// So that their records' numbers are replaced too. A new list needs an entry in the base, or a place here.
TEST_F(SaveNumbersTest, EveryListOfTheBaseHasAnEntryOrHoldsNoNumbers) {
    const std::set<std::string> ofTexts{"knockQueueGuids", "trainedStudentGuids", "readMessageIds",
                                        "consumedMessageIds"};
    // Only the search day's or a story's saves fill these.
    const std::set<std::string> elsewhere{"activityPoints", "resourcePoints", "dialogueTriggerStates"};
    std::map<std::string, bool> filled;
    EachList(Value::ParseJson(base), "", [&](const Value& list, const std::string& path) {
        const std::string name = path.substr(path.rfind('/') + 1);
        filled[name] = filled[name] || !list.items.empty() || ofTexts.contains(name) || elsewhere.contains(name);
    });
    std::vector<std::string> empty;
    for (const auto& [name, isFilled] : filled) {
        if (!isFilled) empty.push_back(name);
    }
    EXPECT_THAT(empty, testing::IsEmpty());
}

TEST_F(SaveNumbersTest, NoNumberOfASavedNightCrashesLocksOrOverflowsIt) {
    // An item that the game does not have is told, and left out.
    player.Allow("assetId=");
    for (const Wild& wild : WildNumbers) {
        for (const Group group : {Group::OutsideTheStateTexts, Group::TheTurn, Group::InTheStateTexts}) {
            SCOPED_TRACE(Format("{0} in group {1}", wild.text, static_cast<int>(group)));
            const bool nested = group == Group::InTheStateTexts;
            damaged = false;
            std::string text;
            ASSERT_GT(Replace(text, group, wild), nested ? 100 : group == Group::TheTurn ? 0 : 50);
            // A damaged state text is told once, and its object keeps its start; a damaged file gives way to its good
            // copy.
            if (damaged && nested) {
                for (const char* report : {"存档恢复失败", "恢复对象状态失败", "恢复存档失败", "解析物品状态失败"}) {
                    player.Allow(report);
                }
            }
            (void)Files::TakeTroubles();
            PutInSlot(text);
            GameFlowManager::Instance->LoadGame(Slot);
            EXPECT_EQ(!Files::TakeTroubles().empty(), damaged && !nested);
            PlayOn();
            ASSERT_EQ(player.CountInLog("Exception in"), 0);
        }
    }
}

}  // namespace
}  // namespace afterhours

namespace afterhours {
namespace {

// A bag holds 30 stacks, and a file that lists far more is cut to them as it is read, so that nothing is made of the
// rest: no item, no word for each, no time. (A hundred thousand would make a file too large to be read at all.)
TEST_F(SaveNumbersTest, AThousandStacksLoadAsAFullBag) {
    GameSaveData save = *Json::Parse<GameSaveData>(base);
    save.inventory.items.assign(1'000, {.assetId = 24, .quantity = 1, .rarity = 4});
    const std::string big = Json::Pretty(save);
    ASSERT_LT(big.size(), Files::LargestFile);
    const std::optional<GameSaveData> read = Json::Parse<GameSaveData>(big);
    ASSERT_TRUE(read);
    EXPECT_EQ(std::ssize(read->inventory.items), Bag().MaxItemSlots());

    PutInSlot(big);
    GameFlowManager::Instance->LoadGame(Slot);
    Play("see scene LoadingScene\nsee not scene LoadingScene\nsee scene NightGameScene\nwait 1");
    EXPECT_EQ(Bag().ItemCount(), Bag().MaxItemSlots());
}

// A save names a context that no scene has as it names the snack shop's: it loads as one without its part, and the
// bag waits for the saved step's scene, not for that context, which never comes.
TEST_F(SaveNumbersTest, AContextThatNoSceneHasLoadsWithoutItsPart) {
    std::string text = base;
    const std::string context = "\"context\": 3,";
    ASSERT_NE(text.find(context), std::string::npos);
    text.replace(text.find(context), context.size(), "\"context\": 2147483647,");
    PutInSlot(text);
    GameFlowManager::Instance->LoadGame(Slot);
    Play("see scene LoadingScene\nsee not scene LoadingScene\nsee scene NightGameScene\nwait 12");
    EXPECT_EQ(Bag().ItemCount(), std::ssize(Json::Parse<GameSaveData>(base)->inventory.items));
}

}  // namespace
}  // namespace afterhours
