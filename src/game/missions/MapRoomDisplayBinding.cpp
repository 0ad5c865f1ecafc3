#include "game/missions/MapRoomDisplayBinding.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Strings.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/missions/MapRoomDisplayClickReceiver.h"
#include "game/missions/MapRoomItem.h"

namespace afterhours {

void MapRoomDisplayBinding::SiteAreaBinding::Describe(Fields& fields) {
    fields("siteId", siteId)("hitArea", hitArea);
}

void MapRoomDisplayBinding::Describe(Fields& fields) {
    fields("mapClickArea", mapClickArea)("markerRect", markerRect)("markerCanvasGroup", markerCanvasGroup);
    fields("siteAreas", siteAreas);
}

void MapRoomDisplayBinding::OnCreated() {
    if (mapClickArea) mapClickArea->Owner().GetOrAdd<MapRoomDisplayClickReceiver>().Bind(this);
    SetMarkerState(false, {});
}

void MapRoomDisplayBinding::BindOwner(MapRoomItem* map) {
    mapItem = map;
}

void MapRoomDisplayBinding::HandleMapClick(Vec2 screenPosition) {
    if (mapItem) mapItem->OnDisplayMapClicked(screenPosition);
}

void MapRoomDisplayBinding::SetMarkerState(bool hasMarker, Vec2 localPosition) {
    if (!markerRect) return;
    if (mapClickArea && markerRect->Parent() != mapClickArea) markerRect->Owner().SetParent(mapClickArea);
    markerRect->anchoredPosition = localPosition;
    if (!markerCanvasGroup) markerCanvasGroup = &markerRect->Owner().GetOrAdd<CanvasGroup>();
    markerCanvasGroup->SetShown(false);  // Seen or not, it never takes a click from the map.
    markerCanvasGroup->alpha = hasMarker ? 1 : 0;
}

std::optional<Vec2> MapRoomDisplayBinding::TryScreenPointToMapLocal(Vec2 screenPosition) const {
    if (!mapClickArea || !mapClickArea->Contains(screenPosition)) return std::nullopt;
    return mapClickArea->ToLocal(screenPosition);
}

std::string MapRoomDisplayBinding::ResolveSiteIdByScreenPoint(Vec2 screenPosition) const {
    for (const auto& [siteId, hitArea] : siteAreas) {
        if (hitArea && hitArea->Contains(screenPosition)) return IsBlank(siteId) ? "" : siteId;
    }
    return "";
}

std::vector<std::string> MapRoomDisplayBinding::GetDefinedSiteIds() const {
    std::vector<std::string> ids;
    for (const SiteAreaBinding& area : siteAreas) {
        if (!IsBlank(area.siteId) && std::ranges::count(ids, area.siteId) == 0) ids.push_back(area.siteId);
    }
    return ids;
}

}  // namespace afterhours
