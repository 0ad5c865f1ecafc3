/*
 * Finds item templates by assetId and makes stacks from them. Loading the asset builds the lookup
 * from the template list, and GetPrefab and Instantiate then read from it.
 */
#include "game/items/ItemDatabase.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/items/ItemBase.h"

namespace afterhours {

void ItemDatabase::Describe(Fields& fields) {
    fields("itemPrefabs", itemPrefabs);
}

ItemDatabase* ItemDatabase::Instance() {
    // Looks the asset up on every call, and callers must be ready for null.
    auto* database = Assets::Find<ItemDatabase>("ItemDatabase");
    if (!database) {
        Log::Error(
            "[ItemDatabase] 单例加载失败！请确保在项目中有且仅有一个名为 'ItemDatabase' 的资产，"
            "并且它必须放在 assets/data 文件夹内！");
    }
    return database;
}

void ItemDatabase::BuildLookup() {
    for (ItemBase* prefab : itemPrefabs) {
        // Empty list entries are skipped. When two templates share an assetId, try_emplace keeps
        // the first and the later one cannot be reached by id.
        if (prefab && !lookup.try_emplace(prefab->assetId, prefab).second) {
            Log::Warning("[ItemDatabase] assetId 重复: {0} ({1})", prefab->assetId, prefab->itemName);
        }
    }
    Log::Info("[ItemDatabase] 单例初始化完成，已注册 {0} 个物品预制件", lookup.size());
}

ItemBase* ItemDatabase::GetPrefab(int assetId) const {
    const auto found = lookup.find(assetId);
    return found == lookup.end() ? nullptr : found->second.Get();
}

ItemBase* ItemDatabase::Instantiate(int assetId, int quantity, ObjectOf parent) const {
    // The quantity goes to Clone unchecked, so limits are up to the caller.
    if (const ItemBase* prefab = GetPrefab(assetId)) return &prefab->Clone(quantity, parent);
    Log::Error("[ItemDatabase] 找不到 assetId={0} 的物品预制件", assetId);
    return nullptr;
}

}  // namespace afterhours
