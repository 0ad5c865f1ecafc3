// Who and what takes part in the night, and who is in the room.

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Ranges.h"
#include "engine/core/Strings.h"
#include "game/night/NightGameManager.h"
#include "game/night/students/InteractableStudent.h"
#include "game/progress/GameStatsTracker.h"
#include "game/settings/GameDifficultyRules.h"
#include "game/threats/instructor/InteractableInstructor.h"
#include "game/threats/sweeper/InteractableSkarrow.h"

namespace afterhours {
namespace {

// Picks the students out of a mixed list and keeps its order. It is a template so that it takes
// both registeredItems and a plain vector of pointers. Null entries drop out as well, because
// dynamic_cast gives null for them.
template <class Items>
std::vector<InteractableStudent*> StudentsAmong(const Items& items) {
    std::vector<InteractableStudent*> students;
    for (InteractableItem* item : items) {
        if (auto* student = dynamic_cast<InteractableStudent*>(item)) students.push_back(student);
    }
    return students;
}

}  // namespace

void NightGameManager::BuildRegistry() {
    std::vector<InteractableItem*> items;
    for (InteractableItem* item : registeredItems) AddOnce(items, item);
    AddOnce(items, instructor.Get());
    AddOnce(items, sweeper.Get());
    // An absent instructor or sweeper leaves a null here, and so may an empty list entry; they
    // must go before ItemGuid is called below.
    std::erase(items, nullptr);
    for (InteractableItem* item : items) {
        if (item->ItemGuid().empty()) {
            Log::Warning("[Registry] {0} 没有有效的 GUID，已跳过", item->ObjectName());
        } else if (!itemRegistry.emplace(item->ItemGuid(), item).second) {
            // emplace leaves an existing entry alone, so the first item with a GUID keeps it and
            // the later one cannot be found by GUID.
            Log::Warning("[Registry] GUID 重复：{0}（{1}），已忽略后者", item->ItemGuid(), item->ObjectName());
        }
    }
    Log::Info("[Registry] 已注册 {0} 个 InteractableItem", itemRegistry.size());
}

// Registered items come before the roster, and that order decides which of two students with the
// same name is found first.
std::vector<InteractableItem*> NightGameManager::RegisteredThenRoster() const {
    std::vector<InteractableItem*> items;
    for (InteractableItem* item : registeredItems) AddOnce(items, item);
    for (InteractableItem* item : studentRoster) AddOnce(items, item);
    std::erase(items, nullptr);
    return items;
}

InteractableItem* NightGameManager::TryGetItem(const std::string& guid) const {
    const auto found = itemRegistry.find(guid);
    return found == itemRegistry.end() ? nullptr : found->second.Get();
}

// Gives null both for an unknown GUID and for an item that is not a student.
InteractableStudent* NightGameManager::TryGetStudent(const std::string& guid) const {
    return dynamic_cast<InteractableStudent*>(TryGetItem(guid));
}

std::vector<InteractableStudent*> NightGameManager::GetAllRegisteredStudents() const {
    return StudentsAmong(RegisteredThenRoster());
}

// Searches present and absent students alike, by object name or itemName, and returns the first
// match. A blank name is turned away before it is compared.
InteractableStudent* NightGameManager::FindRegisteredStudentByName(std::string_view name) const {
    if (IsBlank(name)) return nullptr;
    for (InteractableStudent* student : GetAllRegisteredStudents()) {
        if (EqualsIgnoringCase(student->ObjectName(), name) || EqualsIgnoringCase(student->itemName, name))
            return student;
    }
    return nullptr;
}

// The activity test comes after the search: if the first match is absent the result is null, even
// when a later student has the same name.
InteractableStudent* NightGameManager::FindStudentByName(std::string_view name) const {
    InteractableStudent* student = FindRegisteredStudentByName(name);
    return student && student->IsActive() ? student : nullptr;
}

// Draws on registeredItems alone, not on the roster. The result is a fresh vector, so callers may
// activate or deactivate students while they walk through it.
std::vector<InteractableStudent*> NightGameManager::ActiveStudents() const {
    auto students = StudentsAmong(registeredItems);
    std::erase_if(students, [](const auto* student) { return !student->IsActive(); });
    return students;
}

// One more than the active students: three of them give 4, and a room without students still gives
// 1.
int NightGameManager::CurrentStudentsInRoom() const {
    return static_cast<int>(ActiveStudents().size()) + 1;
}

std::vector<InteractableStudent*> NightGameManager::GetStudentsVisibleToSweeper() const {
    auto students = ActiveStudents();
    if (GameDifficultyRules::IsRationalSlaveMode()) {
        std::erase_if(students, [](const auto* student) { return student->IsRationalSlave(); });
    }
    return students;
}

// The factors multiply, so 1.5 and 0.5 give 0.75, and a single 0 brings the whole product to 0.
// With no active students the result is 1, which changes nothing.
float NightGameManager::GetRoomWeightMult(WeightModTarget target) const {
    float product = 1;
    for (const InteractableStudent* student : ActiveStudents()) product *= student->GetWeightMult(target);
    return product;
}

void NightGameManager::AddStudent(const std::string& guid) {
    InteractableStudent* student = TryGetStudent(guid);
    if (!student) return Log::Warning("[NightGameManager] AddStudent 失败：找不到 GUID {0}", guid);
    if (student->IsActive()) return Log::Warning("[NightGameManager] {0} 已在房间内，忽略重复添加", student->itemName);
    // Activation comes before the report and the log line, so the head count printed below already
    // includes the newcomer.
    student->Activate();
    if (GameStatsTracker::Instance) GameStatsTracker::Instance->ReportStudentEnteredRoom(student);
    Log::Info("[NightGameManager] {0} 加入在场列表，当前人数：{1}", student->itemName, CurrentStudentsInRoom());
}

// Null is ignored silently, while a student who is already absent is logged and left as is.
void NightGameManager::RemoveStudent(InteractableStudent* student) {
    if (!student) return;
    if (!student->IsActive()) {
        return Log::Warning("[NightGameManager] RemoveStudent 失败：{0} 不在在场列表中", student->itemName);
    }
    student->Deactivate();
    Log::Info("[NightGameManager] {0} 移出在场列表，当前人数：{1}", student->itemName, CurrentStudentsInRoom());
}

}  // namespace afterhours
