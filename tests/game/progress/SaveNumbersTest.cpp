#include <fstream>

#include "FullestNightTest.h"
#include "engine/core/Json.h"
#include "engine/platform/Files.h"
#include "game/missions/FieldMissionManager.h"
#include "game/night/students/StudentTooltip.h"
#include "game/progress/NewSaveSystem.h"
#include "game/run/GameFlowManager.h"
#include "support/DamageReports.h"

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
    // The loaded night, then a few turns, each with every student of the room under the pointer, while the door keeps
    // becoming ready.
    void PlayOn() {
        AwaitTheNight();
        PlayTurns();
        BackToTheMenu();
    }

    void AwaitTheNight() { Play("see scene LoadingScene\nsee not scene LoadingScene\nsee scene NightGameScene"); }

    void BackToTheMenu() {
        GameFlowManager::Instance->ReturnToMainMenu();
        Play("see scene MainMenuScene\nsee not scene NightGameScene\nwait 1");
    }

    void PlayTurns() {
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
            if (damaged && nested) DamageReports::Allow(player);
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

namespace afterhours {
namespace {

// A part of the save with a state text of its own: a room object, or what is nested in one (a character's student
// text, a student's effect), an item in the bag or carried on a mission, an item's effect. It is named by where it
// lies below the record that holds it, so that the two copies of a student's text, among the room objects and in the
// night's record, are one part.
struct StatePart {
    std::string name;
    std::string kind;   // Parts of one kind are read by the same code: an effect's kind is its class.
    std::string owner;  // The GUID of the room object that it belongs to, if any.
    bool ofAnEffect = false;
};

// What a record is known by among the entries of its list.
std::string ListLabelOf(const Value& record, const std::string& list) {
    if (!record.IsMap()) return {};
    if (const Value* effect = record.Find("effectType")) return effect->text;
    if (const Value* effect = record.Find("key")) return effect->text.substr(0, effect->text.find('|'));
    if (const Value* item = record.Find("assetId")) return list + " " + item->text;
    return {};
}

// Calls `visit` with every state text of the JSON, nested ones first, and the part that it is of; `visit` may change
// the text.
void EachStatePart(Value& value, StatePart part, const std::string& list,
                   const std::function<void(Value&, const StatePart&)>& visit) {
    if (IsStateText(value)) {
        Value nested = Value::ParseJson(value.text);
        EachStatePart(nested, part, {}, visit);
        value.text = nested.ToJson(false);
        return visit(value, part);
    }
    const bool isNamed = value.IsMap() && (value.Find("guid") || !ListLabelOf(value, list).empty());
    if (const Value* guid = value.IsMap() ? value.Find("guid") : nullptr) {
        part = {guid->text, guid->text, guid->text};
    } else if (const std::string label = ListLabelOf(value, list); !label.empty()) {
        part.name += "/" + label;
        part.kind = label.substr(0, label.find(' '));
        part.ofAnEffect = value.Find("effectType") || value.Find("key");
    }
    for (Value& item : value.items) {
        StatePart within = part;
        // A record's own text is the record's part; another text in it is a part of its own.
        if (IsStateText(item) && !isNamed) within.name += "/" + item.key, within.kind = item.key;
        EachStatePart(item, within, value.IsList() ? value.key : std::string(), visit);
    }
}

// The three ways a disk or an editor damages a state text.
enum class TextDamage { WrongType, CutShort, TooDeep };

std::string DamagedText(const std::string& text, TextDamage damage) {
    switch (damage) {
        case TextDamage::WrongType: {
            // As `{"fatigueStacks":"x","fatigueTurns":0}`.
            Value record = Value::ParseJson(text);
            Value& first = record.items.at(0);
            const bool isScalar = first.kind == Value::Kind::Number || first.kind == Value::Kind::Bool;
            first.kind = isScalar ? Value::Kind::Text : Value::Kind::Number;
            first.text = isScalar ? "x" : "1";
            first.items.clear();
            return record.ToJson(false);
        }
        case TextDamage::CutShort: return text.substr(0, text.size() / 2);
        case TextDamage::TooDeep:
            return "{\"deep\":" + std::string(200, '[') + std::string(200, ']') + "," + text.substr(1);
    }
    return text;
}

// Every kind of part of a night's save, damaged each way in turn in every part of that kind and in both copies of
// each, as an editor's "replace all" would: the load tells the player once that some of it starts afresh, logs each
// part once, keeps the rest, and plays on.
TEST_F(SaveNumbersTest, EachDamagedPartOfASavedNightIsToldOnceAndTheRestPlaysOn) {
    // The item carried on the mission has a state text, as one that play sent out has.
    GameSaveData start = *Json::Parse<GameSaveData>(base);
    for (const InventoryItemEntry& stack : start.inventory.items) {
        for (auto& carried : start.nightGameData->fieldMissions.at(0).carriedItems) {
            if (carried.assetId == stack.assetId) carried.customState = stack.customState;
        }
    }
    base = Json::Pretty(start);

    std::map<std::string, std::map<std::string, StatePart>> kinds;  // Each kind's parts, by name.
    Value walked = Value::ParseJson(base);
    EachStatePart(walked, {}, {},
                  [&](Value&, const StatePart& part) { kinds[part.kind].try_emplace(part.name, part); });
    for (const char* kind : {"FatigueEffect", "BoredEffect", "FieldMissionReturnLimitEffect", "items", "carriedItems",
                             "baseSaveData", "lamp-genie", "room-map", "room-phone"}) {
        EXPECT_TRUE(kinds.contains(kind)) << kind;
    }
    // As in a night where every student was tired once: a fatigue state in each, and each of them kept twice.
    EXPECT_GE(std::ssize(kinds["FatigueEffect"]), 17);

    const std::string notice = "存档里有一部分读不出来";
    DamageReports::Allow(player);
    for (const auto& [kind, parts] : kinds) {
        for (const TextDamage damage : {TextDamage::WrongType, TextDamage::CutShort, TextDamage::TooDeep}) {
            SCOPED_TRACE(Format("{0}, damaged as {1}", kind, static_cast<int>(damage)));
            Value save = Value::ParseJson(base);
            EachStatePart(save, {}, {}, [&](Value& text, const StatePart& part) {
                if (part.kind == kind) text.text = DamagedText(text.text, damage);
            });
            const int notices = player.CountInLog(notice);
            const int reports = DamageReports::Count(player);
            PutInSlot(save.ToJson(true));
            GameFlowManager::Instance->LoadGame(Slot);
            AwaitTheNight();
            Play("see \"" + notice + "\"");

            // The rest of the night is as it was saved; a student whose own text could not be read is not in it.
            EXPECT_EQ(Night().CurrentTurn(), start.nightGameData->currentTurn);
            EXPECT_EQ(Bag().ItemCount(), std::ssize(start.inventory.items));
            EXPECT_EQ(Bag().MoneyInCents(), start.inventory.ResolveSavedMoneyInCents());
            for (const StudentSaveData& student : start.nightGameData->students) {
                const auto damaged =
                    std::ranges::find(parts, student.guid, [](const auto& each) { return each.second.owner; });
                if (damaged != parts.end() && !damaged->second.ofAnEffect) continue;
                EXPECT_EQ(Night().TryGetStudent(student.guid)->IsActive(), student.isActive) << student.guid;
            }
            // Whichever way a part was damaged, it is left as it starts; so a few turns of play are enough for one.
            if (damage == TextDamage::WrongType) PlayTurns();
            BackToTheMenu();
            EXPECT_EQ(player.CountInLog(notice) - notices, 1);
            EXPECT_EQ(DamageReports::Count(player) - reports, std::ssize(parts));
            ASSERT_EQ(player.CountInLog("Exception in"), 0);
        }
    }
}

}  // namespace
}  // namespace afterhours
