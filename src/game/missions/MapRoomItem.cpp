/*
 * Keeps the player's mark on the map and shows it on a picture placed under the room dialogue
 * canvas. The site id, marker position and marker flag here are the truth; the picture's binding
 * only displays them, so each change to them is followed by ApplyMarker. Clicks arrive from the
 * binding, and a new picture receives the kept mark as soon as it is made. Saving and loading go
 * through the same three values, with or without a picture.
 */
#include "game/missions/MapRoomItem.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/CanvasGroup.h"
#include "game/missions/MapRoomDisplayBinding.h"
#include "game/missions/PhoneRoomItem.h"
#include "game/night/screens/NightGameDialogueCanvas.h"
#include "game/settings/AudioManager.h"
#include "game/settings/Reach.h"

namespace afterhours {

namespace {

// CaptureSaveState fills this by position: base state, site id, x, y, flag. Reordering the fields
// means changing that call as well.
struct MapRoomItemSaveState : InteractableItem::BaseItemSaveState {
    void Describe(Fields& fields) {
        BaseItemSaveState::Describe(fields);
        // A marker lies on the map, which is smaller than the screen.
        fields("selectedSiteId", selectedSiteId, Reach::Key)("markerX", markerX, Within{-1920, 1920});
        fields("markerY", markerY, Within{-1080, 1080})("hasMarker", hasMarker);
    }

    std::string selectedSiteId;
    float markerX = 0;
    float markerY = 0;
    bool hasMarker = false;
};

MapRoomDisplayBinding* BindingOf(const SceneObject* picture) {
    // Inactive children count too, so a binding is found on a picture or prefab that is switched
    // off.
    return picture ? picture->GetInChildren<MapRoomDisplayBinding>(Inactive::Include) : nullptr;
}

}  // namespace

void MapRoomItem::Describe(Fields& fields) {
    InventoryLinkedRoomItem::Describe(fields);
    fields("mapIdleText", mapIdleText)("noSelectionSuffix", noSelectionSuffix);
    fields("selectedSuffixPrefix", selectedSuffixPrefix)("leaveLabel", leaveLabel);
    fields("verboseLog", verboseLog)("markSound", markSound)("sites", sites);
    fields.Action("SyncSitesFromDisplay", [this] { SyncSitesFromDisplay(); });
}

void MapRoomItem::OnCreated() {
    InventoryLinkedRoomItem::OnCreated();
    if (Instance) return Log::Warning("[MapRoomItem] 场景中存在多个 MapRoomItem，后创建的不会成为 Instance。");
    Instance = this;
}

void MapRoomItem::OnDestroyed() {
    InventoryLinkedRoomItem::OnDestroyed();
    // The picture hangs under the canvas, not under this object, so it has to be removed
    // separately.
    DestroyCurrentDisplay();
}

void MapRoomItem::OnClick() {
    Trace("OnClick -> PlayRoomDialogue");
    InventoryLinkedRoomItem::OnClick();
}

std::optional<RoomDialogueRoot> MapRoomItem::BuildRoomDialogue() {
    // The line is a callback, so each call words the selection as it is at that moment.
    return RoomDialogueRoot{.PickIdleLine = [this] { return IdleLine(); }, .LeaveLabel = leaveLabel};
}

std::string MapRoomItem::IdleLine() const {
    const MapSiteConfig* site = GetSelectedSite();
    // This also covers a marker that lies on the map but on no known site.
    if (!site) return mapIdleText + "\n" + noSelectionSuffix;
    const PhoneRoomItem* phone = PhoneRoomItem::Instance;
    const auto intel = phone ? phone->TryGetKnownSiteIntelPreview(site->siteId) : std::nullopt;
    return mapIdleText + "\n" + selectedSuffixPrefix + site->DisplayName() + (intel ? "\n" + *intel : "");
}

const MapSiteConfig* MapRoomItem::FindSiteById(const std::string& siteId) const {
    const auto found = std::ranges::find(sites, siteId, &MapSiteConfig::siteId);
    // A blank id finds nothing, even if a site was left without an id. The pointer leads into the
    // sites vector and is good only until that vector changes.
    return IsBlank(siteId) || found == sites.end() ? nullptr : &*found;
}

void MapRoomItem::ClearSelection() {
    selectedSiteId.clear();
    hasMarker = false;
    markerLocalPosition = {};
    ApplyMarker();
}

void MapRoomItem::OnDisplayMapClicked(Vec2 screenPosition) {
    const auto point = displayBinding ? displayBinding->TryScreenPointToMapLocal(screenPosition) : std::nullopt;
    // A click outside the picture keeps the old mark.
    if (!point) return;
    hasMarker = true;
    markerLocalPosition = *point;
    // On the map but off every area this becomes empty: the marker moves there and the earlier
    // site is no longer selected.
    selectedSiteId = displayBinding->ResolveSiteIdByScreenPoint(screenPosition);
    ApplyMarker();
    AudioManager::PlaySFX(markSound);
    // Null as well if the area's id is missing from sites; the id is still kept and its area
    // highlighted.
    const MapSiteConfig* site = GetSelectedSite();
    Log::Info(site ? "[Map] 已标记地点：" + site->DisplayName() : "[Map] 标记位置未命中任何地点");
}

void MapRoomItem::ApplyMarker() {
    // Without a picture the state simply waits in the fields until CreateDisplayOnRoomCanvas
    // applies it.
    if (!displayBinding) return;
    displayBinding->SetMarkerState(hasMarker, markerLocalPosition);
    displayBinding->HighlightSite(selectedSiteId);
}

SceneObject* MapRoomItem::ShowCharacterDisplay() {
    // A dying picture counts as none, since it would vanish during the talk. If creation fails,
    // the null goes back to the caller.
    if (!currentDisplayInstance || currentDisplayInstance->IsDying()) CreateDisplayOnRoomCanvas();
    if (!currentDisplayInstance) Log::Warning("[Map] 无法在 RoomDialogueCanvas 上创建地图 Display");
    SetDisplayVisible(true);
    return currentDisplayInstance;
}

// The prefab is checked first, so a non-null parent also tells CreateDisplayOnRoomCanvas that
// there is a prefab to instantiate.
SceneObject* MapRoomItem::FindDisplayParent() const {
    const NightGameDialogueCanvas* canvas = NightGameDialogueCanvas::RoomInstance;
    if (!characterDisplayPrefab) {
        Log::Warning("[{0}] characterDisplayPrefab 未配置", ObjectName());
    } else if (!canvas) {
        Log::Warning("[{0}] NightGameDialogueCanvas.RoomInstance == null", ObjectName());
    } else if (!canvas->CharacterDisplayParent()) {
        Log::Warning("[{0}] RoomInstance.CharacterDisplayParent == null", ObjectName());
    } else {
        return canvas->CharacterDisplayParent();
    }
    return nullptr;
}

void MapRoomItem::CreateDisplayOnRoomCanvas() {
    SceneObject* parent = FindDisplayParent();
    currentDisplayInstance = parent ? Instantiate(characterDisplayPrefab.Get(), parent) : nullptr;
    if (!currentDisplayInstance) return;
    currentDisplayInstance->SetName(characterDisplayPrefab->Name() + "_PersistentInstance");
    displayBinding = BindingOf(currentDisplayInstance);
    if (displayBinding) {
        displayBinding->BindOwner(this);
    } else {
        // The picture is still shown, but it takes no clicks for this map and displays no mark.
        Log::Error("[{0}] 地图 Display 预制体上缺少 MapRoomDisplayBinding", ObjectName());
    }
    ApplyMarker();
    Trace("CreateDisplayOnRoomCanvas -> " + currentDisplayInstance->Name() + ", parent=" + parent->Name());
}

void MapRoomItem::SetDisplayVisible(bool visible) {
    if (!currentDisplayInstance || currentDisplayInstance->IsDying()) return;
    currentDisplayInstance->GetOrAdd<CanvasGroup>().SetShown(visible);
    Trace(Format("SetDisplayVisible -> {0}", visible));
}

// Reads the prefab, not the picture on screen. With sites a and b and areas b and c, b keeps its
// settings, c is added under its id with no offset or loot, and a is dropped.
void MapRoomItem::SyncSitesFromDisplay() {
    const MapRoomDisplayBinding* binding = BindingOf(characterDisplayPrefab);
    if (!binding) return Log::Warning("[{0}] characterDisplayPrefab 上找不到 MapRoomDisplayBinding", ObjectName());
    std::vector<MapSiteConfig> synced;
    for (const std::string& id : binding->GetDefinedSiteIds()) {
        const MapSiteConfig* known = FindSiteById(id);
        synced.push_back(known ? *known : MapSiteConfig{id, id, 0, {}});
    }
    // Replaced only at the end, because FindSiteById searches the old list during the loop.
    sites = std::move(synced);
}

std::string MapRoomItem::CaptureSaveState() const {
    return Json::Compact(MapRoomItemSaveState{CaptureBaseState(), selectedSiteId, markerLocalPosition.x,
                                              markerLocalPosition.y, hasMarker});
}

void MapRoomItem::RestoreSaveState(const std::string& text) {
    // An empty text leaves the present state untouched.
    if (text.empty()) return;
    const auto state = Json::Read<MapRoomItemSaveState>(text);
    RestoreBaseState(state);
    // Not checked against sites here: an unknown id just makes GetSelectedSite return null.
    selectedSiteId = state.selectedSiteId;
    markerLocalPosition = {state.markerX, state.markerY};
    hasMarker = state.hasMarker;
    ApplyMarker();
}

void MapRoomItem::Trace(const std::string& text) const {
    if (verboseLog) Log::Info("[Map:{0}] {1}", ObjectName(), text);
}

}  // namespace afterhours
