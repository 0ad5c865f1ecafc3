/*
 * Registers the two stored fields of a starting stack and builds the preview text from the item
 * database.
 */
#include "game/run/StartingItemEntry.h"

#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemDatabase.h"

namespace afterhours {

void StartingItemEntry::Describe(Fields& fields) {
    fields("assetId", assetId)("quantity", quantity);
}

std::string StartingItemEntry::ItemPreview() const {
    const ItemDatabase* database = ItemDatabase::Instance();
    // A missing database is reported apart from an unknown id, since without it no id can be
    // looked up.
    if (!database) return "ItemDatabase 未加载";
    const ItemBase* kind = database->GetPrefab(assetId);
    return kind ? Format("{0} (ID:{1})", kind->itemName, assetId) : Format("未找到 ID:{0}", assetId);
}

}  // namespace afterhours
