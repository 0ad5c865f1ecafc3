#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace afterhours {

class Fields;
class ItemBase;

// Something that a successful mission to a site may bring back on top of its usual finds.
struct SiteBonusLoot {
    void Describe(Fields& fields);

    TemplateOf<ItemBase> itemPrefab;
    float extraDropChance = 0.2f;
    int amount = 1;
};

// A place on the map that a field mission can go to.
struct MapSiteConfig {
    void Describe(Fields& fields);
    const std::string& DisplayName() const;

    std::string siteId;
    std::string displayName;
    float successChanceOffset = 0;
    std::vector<SiteBonusLoot> bonusLoots;
};

}  // namespace afterhours
