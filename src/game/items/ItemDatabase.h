#pragma once

#include <map>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"

namespace afterhours {

class ItemBase;

// Every kind of item, by its assetId. A kind that is not listed here cannot come back from a save.
class ItemDatabase final : public DataAsset {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override { BuildLookup(); }

    // None, with an error, if the game has no database.
    static ItemDatabase* Instance();

    const std::vector<TemplateOf<ItemBase>>& ItemPrefabs() const { return itemPrefabs; }
    ItemBase* GetPrefab(int assetId) const;
    // A new stack that is not yet in the inventory, however large; none, with an error, for an unknown kind.
    ItemBase* Instantiate(int assetId, int quantity, ObjectOf parent = nullptr) const;

private:
    void BuildLookup();

    std::vector<TemplateOf<ItemBase>> itemPrefabs;
    std::map<int, TemplateOf<ItemBase>> lookup;
};

}  // namespace afterhours
