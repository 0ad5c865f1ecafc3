#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "game/items/PoolEntry.h"

namespace afterhours {

class ResourcePool;

// A place on the map that can be searched once, for one roll of its loot table.
class ResourcePoint : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(ResourcePool* pool);
    std::optional<PoolRollResult> Search();
    void RestoreState(bool searched);

    bool CanSearch() const { return !isSearched; }
    virtual bool IsNodeGraphPoint() const { return false; }
    virtual std::string PoolName() const;

protected:
    void ApplySearchedVisual();

    Ref<ResourcePool> assignedPool;
    bool isSearched = false;
};

}  // namespace afterhours
