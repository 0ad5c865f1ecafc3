/*
 * Finds a student by name and changes their affection, moves them in or out of the room, or puts
 * them in the knock queue. The Try functions recognise the line and take the name from it;
 * WithStudent then looks the student up and runs the chosen command on them. The room commands
 * check the student's state before they act, because being inside and waiting at the door exclude
 * each other. Lookup errors use the typed name, while the commands are given the student's own.
 */
#include "game/devtools/console/StudentCommands.h"

#include <functional>

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "game/devtools/console/CommandLine.h"
#include "game/items/CharacterStats.h"
#include "game/night/NightGameManager.h"
#include "game/night/door/TurnEventManager.h"
#include "game/night/students/InteractableStudent.h"

namespace afterhours {
namespace {

enum class AffectionOperation { Add, Remove, Set };

constexpr std::pair<std::string_view, AffectionOperation> AffectionKeywords[] = {
    {"增加好感度", AffectionOperation::Add},
    {"减少好感度", AffectionOperation::Remove},
    {"设置好感度", AffectionOperation::Set},
};

// It is given the student and the name by which replies call them.
using StudentCommand = std::function<CommandResult(InteractableStudent&, const std::string&)>;

// The shared entry for commands on a student: the command runs only once the manager and the
// student are found, so it can take a reference and need not check for null. A student whose
// itemName is blank is called by the object name in replies.
CommandResult WithStudent(const std::string& name, const StudentCommand& command) {
    if (!NightGameManager::Instance) return CommandResult::Fail("找不到 NightGameManager.Instance。");
    InteractableStudent* student = NightGameManager::Instance->FindRegisteredStudentByName(name);
    if (!student) return CommandResult::Fail("找不到同学：" + name);
    return command(*student, IsBlank(student->itemName) ? student->ObjectName() : student->itemName);
}

CommandResult ChangeAffection(const std::string& typedName, AffectionOperation operation, float value) {
    // Negative values are refused for all three operations, as the keyword alone decides the
    // direction.
    if (value < 0) return CommandResult::Fail("好感度数值不能为负数。");
    return WithStudent(typedName, [&](InteractableStudent& student, const std::string& name) {
        CharacterStats* stats = student.Stats();
        if (!stats) return CommandResult::Fail(typedName + " 没有 CharacterStats。");
        const float before = stats->Affection();
        switch (operation) {
            case AffectionOperation::Add: stats->AddAffection(value); break;
            case AffectionOperation::Remove: stats->AddAffection(-value); break;
            case AffectionOperation::Set: stats->SetAffection(value); break;
        }
        // Reads the value back, since the stats limit it. Setting 150 on a student at 95 with a
        // maxAffection of 100 is reported as 95 → 100.
        return CommandResult::Ok(Format("{0} 好感度：{1:0.##} → {2:0.##}", name, before, stats->Affection()));
    });
}

CommandResult EnterRoom(InteractableStudent& student, const std::string& name) {
    if (student.isDead) return CommandResult::Fail(name + " 已死亡，不能进房。");
    if (student.IsActive()) return CommandResult::Fail(name + " 已经在房间内。");
    if (student.IsOnFieldMission()) return CommandResult::Fail(name + " 正在打野，不能直接进房。");
    student.EnterRoom();
    // Knock refuses a student who is inside; withdrawing a waiting knock keeps the same rule from
    // this side.
    if (TurnEventManager::Instance) TurnEventManager::Instance->WithdrawKnock(student);
    // Success is judged by the state afterwards, as the call to EnterRoom gives no answer that is
    // used here.
    if (student.IsActive()) return CommandResult::Ok(name + " 已进入房间。");
    return CommandResult::Fail(name + " 进房调用完成，但没有变为激活状态。请检查注册表和 ItemGuid。");
}

CommandResult LeaveRoom(InteractableStudent& student, const std::string& name) {
    if (!student.IsActive()) return CommandResult::Fail(name + " 当前不在房间内。");
    student.LeaveRoom();
    return CommandResult::Ok(name + " 已离开房间。");
}

CommandResult Knock(InteractableStudent& student, const std::string& name) {
    if (student.isDead) return CommandResult::Fail(name + " 已死亡，不能加入敲门队列。");
    if (student.IsActive()) return CommandResult::Fail(name + " 已经在房间内，不能加入敲门队列。");
    if (student.IsOnFieldMission()) return CommandResult::Fail(name + " 正在打野，不能加入敲门队列。");
    student.DebugInjectToKnockQueue();
    return CommandResult::Ok(name + " 已强制加入本回合敲门事件队列。");
}

CommandResult PushToKnockQueue(const std::string& name) {
    if (name.empty()) return CommandResult::Fail("没有填写同学名称。");
    // Checked only when there is a NightGameManager; without one, WithStudent reports that more
    // basic absence instead.
    if (NightGameManager::Instance && !TurnEventManager::Instance)
        return CommandResult::Fail("找不到 TurnEventManager.Instance。");
    return WithStudent(name, Knock);
}

}  // namespace

std::optional<CommandResult> TryAffectionCommand(const CommandLine& line) {
    for (const auto& [keyword, operation] : AffectionKeywords) {
        const auto words = line.Around(keyword);
        if (!words) continue;
        // A keyword with an unreadable number does not end the search: the loop goes on, and if
        // nothing else fits, the line counts as no affection command.
        if (const auto value = ParseFloat(words->value)) return ChangeAffection(words->name, operation, *value);
    }
    return std::nullopt;
}

std::optional<CommandResult> TryRoomCommand(const CommandLine& line) {
    if (const auto name = line.NameBefore("进房")) return WithStudent(*name, EnterRoom);
    if (const auto name = line.NameBefore("离房")) return WithStudent(*name, LeaveRoom);
    if (const auto name = line.NameBetween("Character", "加入敲门队列")) return PushToKnockQueue(*name);
    return std::nullopt;
}

}  // namespace afterhours
