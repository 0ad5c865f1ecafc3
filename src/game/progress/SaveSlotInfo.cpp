/*
 * Turns the slots of NewSaveSystem into entries that a list can show, sort and label. Of reads one
 * slot, ListFor gathers those that suit the mode, and the text functions word the result. Of and
 * ListFor need a living NewSaveSystem, while the two slot lookups cope without their managers.
 */
#include "game/progress/SaveSlotInfo.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "engine/platform/Calendar.h"
#include "game/progress/NewSaveSystem.h"
#include "game/run/GameFlowManager.h"

namespace afterhours {
namespace {

// Indexed by Calendar::Weekday, so the order must match its numbers, with Sunday first.
constexpr std::array Weekdays{"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
constexpr int SecondsInAWeek = 7 * 24 * 60 * 60;

}  // namespace

// The result has three states: an empty slot, a file that cannot be loaded (hasSave without save),
// and a usable save.
SaveSlotInfo SaveSlotInfo::Of(int slot) {
    const NewSaveSystem& saves = *NewSaveSystem::Instance;
    // Read first: a damaged file is replaced by its good copy, or moved out of the slot, as it is read.
    std::optional<GameSaveData> save = saves.GetSaveData(slot);
    SaveSlotInfo info{slot, saves.HasSave(slot), std::move(save)};
    // A save that the game cannot resume is treated like an unreadable one. hasSave stays true, so
    // the slot still counts as taken.
    if (info.save && !NewSaveSystem::CanResume(*info.save)) info.save.reset();
    if (info.save) info.saveTime = Calendar::Parse(info.save->saveTime).value_or(DateTime{});
    return info;
}

std::vector<SaveSlotInfo> SaveSlotInfo::ListFor(SaveLoadMode mode) {
    const NewSaveSystem& saves = *NewSaveSystem::Instance;
    std::vector<SaveSlotInfo> slots;
    for (int slot = 0; slot < saves.MaxSaveSlots(); ++slot) {
        const bool canSaveInto = mode == SaveLoadMode::Save && slot != RunAutoSaveSlot();
        if (!saves.HasSave(slot) && !canSaveInto) continue;
        // Asks hasSave again, because reading a damaged file may have just moved it out of the
        // slot. In Load mode such a slot is then left out.
        if (SaveSlotInfo info = Of(slot); info.hasSave || canSaveInto) slots.push_back(std::move(info));
    }
    // Sorting in descending order puts true before false and later times before earlier ones. The
    // sort is stable, so empty slots 2 and 5 stay in that order.
    std::ranges::stable_sort(slots, std::greater(), [](auto& info) { return std::tuple(info.hasSave, info.saveTime); });
    return slots;
}

int SaveSlotInfo::RunAutoSaveSlot() {
    return GameFlowManager::Instance ? GameFlowManager::Instance->CurrentAutoSaveSlot() : -1;
}

std::optional<int> SaveSlotInfo::GetNextAvailableManualSlot() {
    const NewSaveSystem* saves = NewSaveSystem::Instance;
    for (int slot = 0; saves && slot < saves->MaxSaveSlots(); ++slot) {
        // The run's auto-save slot is passed over even while it is empty. Without a run the slot
        // is -1, which matches none here.
        if (slot != RunAutoSaveSlot() && !saves->HasSave(slot)) return slot;
    }
    return std::nullopt;
}

std::string SaveSlotInfo::GetSaveDisplayText() const {
    if (!hasSave) return Format("存档 {0} - 空", slotIndex);
    if (!save) return Format("存档 {0} - 数据损坏", slotIndex);
    return Format("{0} | {1} | {2}", save->ShownNickname(), FormatSaveTime(save->saveTime),
                  save->ModeAndDifficultyName());
}

std::string FormatSaveTime(const std::string& stored) {
    const std::optional<DateTime> time = Calendar::Parse(stored);
    // A text that is no time is shown as it was stored.
    if (!time) return stored.empty() ? "未知时间" : stored;
    const DateTime now = Calendar::Now();
    const int daysAgo = Calendar::DaysBetween(*time, now);
    if (daysAgo == 0) return Format("今天 {0:HH:mm}", *time);
    if (daysAgo == 1) return Format("昨天 {0:HH:mm}", *time);
    // Compares elapsed seconds, not calendar days: a save 604800 seconds old still gets its
    // weekday, and one second more gives the date.
    if (Calendar::ToUnixSeconds(now) - Calendar::ToUnixSeconds(*time) > SecondsInAWeek) {
        return Format("{0:MM/dd HH:mm}", *time);
    }
    return Format("{0} {1:HH:mm}", Weekdays.at(Calendar::Weekday(*time)), *time);
}

}  // namespace afterhours
