/*
 * Translates between screen clicks and places on the map picture, and draws the mark that its
 * owner decides on. A click goes from the receiver to the bound map item, which calls back here to
 * turn the point into a local position and a site id, then to place the marker and light the site.
 * The mark itself is kept by the owner, so clicks do nothing until one is bound.
 */
#include "game/missions/MapRoomDisplayBinding.h"

#include "engine/core/Fields.h"
#include "engine/core/Ranges.h"
#include "engine/core/Strings.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Opacity.h"
#include "game/missions/MapRoomDisplayClickReceiver.h"
#include "game/missions/MapRoomItem.h"

namespace afterhours {

void MapRoomDisplayBinding::SiteAreaBinding::Describe(Fields& fields) {
    fields("siteId", siteId)("hitArea", hitArea)("highlight", highlight);
}

void MapRoomDisplayBinding::Describe(Fields& fields) {
    fields("mapClickArea", mapClickArea)("markerRect", markerRect)("markerCanvasGroup", markerCanvasGroup);
    fields("siteAreas", siteAreas);
}

void MapRoomDisplayBinding::OnCreated() {
    EnsureClickReceiver();
    // The marker starts hidden, whatever the prefab shows, until the owner applies its own state.
    SetMarkerState(false, {});
}

void MapRoomDisplayBinding::EnsureClickReceiver() {
    if (mapClickArea) mapClickArea->Owner().GetOrAdd<MapRoomDisplayClickReceiver>().Bind(this);
}

void MapRoomDisplayBinding::BindOwner(MapRoomItem* map) {
    mapItem = map;
}

void MapRoomDisplayBinding::HandleMapClick(Vec2 screenPosition) {
    if (mapItem) mapItem->OnDisplayMapClicked(screenPosition);
}

void MapRoomDisplayBinding::SetMarkerState(bool hasMarker, Vec2 localPosition) {
    if (!markerRect) return;
    // The position was measured in the click area's space, so the marker has to be a child of that
    // area to land on the clicked point.
    if (mapClickArea && markerRect->Parent() != mapClickArea) markerRect->Owner().SetParent(mapClickArea);
    markerRect->anchoredPosition = localPosition;
    SetOpacity(markerCanvasGroup ? ObjectOf(markerCanvasGroup) : ObjectOf(markerRect), hasMarker ? 1 : 0);
}

void MapRoomDisplayBinding::HighlightSite(const std::string& siteId) {
    // An id that no area carries turns the highlights off, and areas sharing an id light up
    // together.
    for (const SiteAreaBinding& area : siteAreas) SetActive(area.highlight, area.siteId == siteId);
}

std::optional<Vec2> MapRoomDisplayBinding::TryScreenPointToMapLocal(Vec2 screenPosition) const {
    // An empty optional, since (0, 0) is itself a possible point on the map.
    if (!mapClickArea || !mapClickArea->Contains(screenPosition)) return std::nullopt;
    return mapClickArea->ToLocal(screenPosition);
}

std::string MapRoomDisplayBinding::ResolveSiteIdByScreenPoint(Vec2 screenPosition) const {
    for (const SiteAreaBinding& area : siteAreas) {
        // The search ends at the first area hit even if its id is blank, so an area listed later
        // under the same point is not tried.
        if (area.hitArea && area.hitArea->Contains(screenPosition)) return IsBlank(area.siteId) ? "" : area.siteId;
    }
    return "";
}

std::vector<std::string> MapRoomDisplayBinding::GetDefinedSiteIds() const {
    std::vector<std::string> ids;
    for (const SiteAreaBinding& area : siteAreas) {
        if (!IsBlank(area.siteId)) AddOnce(ids, area.siteId);
    }
    return ids;
}

}  // namespace afterhours
