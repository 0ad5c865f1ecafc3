/*
 * Gathers what students brought back or lost in a turn and words it for the player. Record adds
 * one line for a student and keeps the plain names beside it. The report carries the turn it was
 * begun in, and the readers compare that with the current turn, so an old report reads as empty
 * without having to be cleared.
 */
#include "game/missions/FieldMissionReport.h"

#include <algorithm>
#include <set>

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "game/night/NightGameManager.h"

namespace afterhours {

namespace {

// Without a night this is -1, the value a new report starts with, so such a report counts as
// current but has nothing in it.
int CurrentTurn() {
    return NightGameManager::Instance ? NightGameManager::Instance->CurrentTurn() : -1;
}

}  // namespace

void AddItemNameByQuantity(ItemNames& names, const std::string& itemName, int quantity) {
    // A quantity below 1 still gives one entry, so the item is mentioned at all. Blank names are
    // left out.
    if (!IsBlank(itemName)) names.insert(names.end(), std::max(1, quantity), itemName);
}

std::string BuildItemSummary(const ItemNames& names) {
    std::vector<std::string> parts;
    std::set<std::string> seen;
    for (const std::string& name : names) {
        // Only the first mention of a name makes a part, and it counts all the others: A, B, A
        // becomes A ×2 and then B.
        if (IsBlank(name) || !seen.insert(name).second) continue;
        const auto count = std::ranges::count(names, name);
        parts.push_back(count == 1 ? name : Format("{0} ×{1}", name, count));
    }
    return Join(parts, "、");
}

void FieldMissionReport::Begin() {
    turn = CurrentTurn();
    lines.clear();
    names.clear();
}

void FieldMissionReport::Record(const std::string& studentName, const ItemNames& items) {
    const std::string summary = BuildItemSummary(items);
    if (summary.empty()) return;
    // If the turn has moved on since the last Begin, the report starts over here, so lines of two
    // turns do not mix.
    if (!IsCurrent()) Begin();
    lines.push_back(studentName + verb + summary);
    names.insert(names.end(), items.begin(), items.end());
}

std::string FieldMissionReport::Hint() const {
    return IsCurrent() && !lines.empty() ? heading + "\n" + Join(lines, "\n") : "";
}

ItemNames FieldMissionReport::Names() const {
    return IsCurrent() ? names : ItemNames();
}

bool FieldMissionReport::IsCurrent() const {
    return turn == CurrentTurn();
}

}  // namespace afterhours
