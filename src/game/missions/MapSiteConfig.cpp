/*
 * Lists the fields of a map site and its bonus loot for the engine, and picks the name to show for
 * a site.
 */
#include "game/missions/MapSiteConfig.h"

#include "engine/core/Fields.h"
#include "engine/core/Strings.h"
#include "game/items/ItemBase.h"

namespace afterhours {

void SiteBonusLoot::Describe(Fields& fields) {
    fields("itemPrefab", itemPrefab)("extraDropChance", extraDropChance)("amount", amount);
}

void MapSiteConfig::Describe(Fields& fields) {
    fields("siteId", siteId)("displayName", displayName);
    fields("successChanceOffset", successChanceOffset)("bonusLoots", bonusLoots);
}

// Returns a reference into this config, so it must not outlive it.
const std::string& MapSiteConfig::DisplayName() const {
    return IsBlank(displayName) ? siteId : displayName;
}

}  // namespace afterhours
