/*
 * Keeps one count for each kind of item in a list that is searched from the front. Recording a use
 * and restoring a save both end in RaiseTo, which adds a missing kind and never lowers a count.
 */
#include "game/night/students/AppliedItemHistory.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Ranges.h"
#include "game/items/ItemDatabase.h"
#include "game/settings/Reach.h"

namespace afterhours {

void AppliedItemRecord::Describe(Fields& fields) {
    fields("assetId", assetId)("applyCount", applyCount, Reach::PerNight);
}

int AppliedItemHistory::CountOf(int assetId) const {
    const auto record = std::ranges::find(records, assetId, &AppliedItemRecord::assetId);
    return record == records.end() ? 0 : record->applyCount;
}

void AppliedItemHistory::Restore(const std::vector<AppliedItemRecord>& saved) {
    records.clear();
    for (const AppliedItemRecord& record : saved) RaiseTo(record.assetId, record.applyCount);
}

void AppliedItemHistory::RaiseTo(int assetId, int count) {
    // Negative ids are dropped, whether they come from a save or from a use.
    if (assetId < 0) return;
    auto record = std::ranges::find(records, assetId, &AppliedItemRecord::assetId);
    if (record == records.end()) {
        // A kind that no item is makes room first, in a history that an edited file filled.
        AddWithin(records, {assetId, 0}, Reach::ItemKinds.count, [](const AppliedItemRecord& each) {
            const ItemDatabase* database = ItemDatabase::Instance();
            return !database || !database->GetPrefab(each.assetId);
        });
        // Adding can invalidate the iterator, so it is set again to the new record at the end.
        record = std::prev(records.end());
    }
    // Saved counts of 3 and then 2 for one kind leave 3.
    record->applyCount = std::max(record->applyCount, count);
}

}  // namespace afterhours
