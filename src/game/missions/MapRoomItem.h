#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/missions/MapSiteConfig.h"
#include "game/night/room/InventoryLinkedRoomItem.h"

namespace afterhours {

class MapRoomDisplayBinding;

// The map of the hotel. The place that the player marks on it is where every later field mission goes. Its picture
// lasts for one talk; the mark is kept here.
class MapRoomItem : public InventoryLinkedRoomItem, public Singleton<MapRoomItem> {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnDestroyed() override;
    void OnClick() override;
    std::optional<RoomDialogueRoot> BuildRoomDialogue() override;
    SceneObject* ShowCharacterDisplay() override;
    std::string CaptureSaveState() const override;
    void RestoreSaveState(const std::string& text) override;

    const MapSiteConfig* FindSiteById(const std::string& siteId) const;
    const MapSiteConfig* GetSelectedSite() const { return FindSiteById(selectedSiteId); }
    const MapSiteConfig* SelectedSite() const { return GetSelectedSite(); }
    bool HasSelectedSite() const { return GetSelectedSite() != nullptr; }
    void ClearSelection();
    void OnDisplayMapClicked(Vec2 screenPosition);

    // An aid for writing level data: one site for each area of the picture.
    void SyncSitesFromDisplay();

    std::vector<MapSiteConfig> sites;

protected:
    void OnBeforeRoomDialogueStart() override { SetDisplayVisible(false); }
    void OnAfterRoomDialogueEnd() override { SetDisplayVisible(false); }

private:
    std::string IdleLine() const;
    SceneObject* FindDisplayParent() const;
    void CreateDisplayOnRoomCanvas();
    void SetDisplayVisible(bool visible);
    void ApplyMarker();
    void Trace(const std::string& text) const;

    std::string mapIdleText = "你打开了地图。\n点击地图上的位置，可以标记下次打野地点。";
    std::string noSelectionSuffix = "当前未标记地点";
    std::string selectedSuffixPrefix = "当前标记地点：";
    std::string leaveLabel = "退出地图";
    bool verboseLog = true;
    Ref<AudioClip> markSound;

    std::string selectedSiteId;
    Vec2 markerLocalPosition;
    bool hasMarker = false;
    Ref<MapRoomDisplayBinding> displayBinding;
};

}  // namespace afterhours
