#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace afterhours {

class CanvasGroup;
class MapRoomItem;

// Sits on the map's picture: it knows which area is which site, and moves the marker.
class MapRoomDisplayBinding : public Component {
public:
    struct SiteAreaBinding {
        void Describe(Fields& fields);

        std::string siteId;
        Ref<Transform> hitArea;
        Ref<SceneObject> highlight;  // Shown while the site is the marked one.
    };

    void Describe(Fields& fields) override;
    void OnCreated() override;

    void BindOwner(MapRoomItem* map);
    void HandleMapClick(Vec2 screenPosition);
    void SetMarkerState(bool hasMarker, Vec2 localPosition);
    void HighlightSite(const std::string& siteId);

    // Nothing for a point outside the map.
    std::optional<Vec2> TryScreenPointToMapLocal(Vec2 screenPosition) const;
    // Of overlapping areas the first wins. Empty where there is no site.
    std::string ResolveSiteIdByScreenPoint(Vec2 screenPosition) const;
    std::vector<std::string> GetDefinedSiteIds() const;

private:
    void EnsureClickReceiver();

    Ref<Transform> mapClickArea;
    Ref<Transform> markerRect;
    Ref<CanvasGroup> markerCanvasGroup;  // Unset, the marker's own.
    std::vector<SiteAreaBinding> siteAreas;

    Ref<MapRoomItem> mapItem;
};

}  // namespace afterhours
