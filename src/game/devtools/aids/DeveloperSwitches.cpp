/*
 * Carries the state of six toggles over to the aids found in the loaded scenes. A change of a
 * toggle and the loading of a scene both end in Apply, which searches the scenes anew each time
 * and keeps no list, so it can be called again at any moment. The auto-player goes another way,
 * through SwitchAutoPlay, because it has to be told of a change. While its toggle is on, the
 * object debugger gets a new target from the pointer in OnUpdate.
 */
#include "game/devtools/aids/DeveloperSwitches.h"

#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/IfPresent.h"
#include "engine/ui/Toggle.h"
#include "game/devtools/aids/GridLayoutPreview.h"
#include "game/devtools/aids/ObjectDebugger.h"
#include "game/devtools/aids/TreeBrush.h"
#include "game/devtools/images/CatEyeFisheye.h"
#include "game/devtools/images/FisheyeEffect.h"
#include "game/night/NightGameAutoPlayer.h"

namespace afterhours {
namespace {

// A toggle that was never assigned counts as off, so its aid is switched off by Apply.
bool IsOn(const Toggle* toggle) {
    return toggle && toggle->IsOn();
}

// Inactive objects are searched too, so that an aid is already in the right state when its object
// is activated later. The result counts what was found, whether switched on or off.
template <class T>
size_t EnableAll(bool enabled) {
    const std::vector<T*> all = FindAll<T>(Inactive::Include);
    for (T* each : all) each->SetEnabled(enabled);
    return all.size();
}

}  // namespace

void DeveloperSwitches::Describe(Fields& fields) {
    fields("fisheyeToggle", fisheyeToggle)("catEyeToggle", catEyeToggle)("gridPreviewToggle", gridPreviewToggle);
    fields("treeBrushToggle", treeBrushToggle)("objectDebuggerToggle", objectDebuggerToggle);
    fields("autoPlayToggle", autoPlayToggle);
    fields("objectDebugger", objectDebugger)("statusText", statusText);
}

void DeveloperSwitches::OnCreated() {
    for (Toggle* toggle : {fisheyeToggle.Get(), catEyeToggle.Get(), gridPreviewToggle.Get(), treeBrushToggle.Get(),
                           objectDebuggerToggle.Get()}) {
        if (toggle) toggle->onChanged.Subscribe(this, [this](bool) { Apply(); });
    }
    if (autoPlayToggle) {
        // The players are switched before Apply runs.
        autoPlayToggle->onChanged.Subscribe(this, [this](bool on) {
            SwitchAutoPlay(on);
            Apply();
        });
    }
    Scenes::OnLoaded().Subscribe(this, &DeveloperSwitches::OnSceneLoaded);
    Apply();
}

void DeveloperSwitches::OnSceneLoaded(Scene& /*scene*/, LoadMode /*mode*/) {
    if (IsOn(autoPlayToggle)) SwitchAutoPlay(true);
    Apply();
}

void DeveloperSwitches::SwitchAutoPlay(bool on) {
    for (NightGameAutoPlayer* player : FindAll<NightGameAutoPlayer>()) {
        // A player already in the wanted state is skipped, so OnToggleChanged runs only on a real
        // change.
        if (player->autoPlayEnabled == on) continue;
        player->autoPlayEnabled = on;
        player->OnToggleChanged();
    }
}

void DeveloperSwitches::Apply() {
    const size_t lenses = EnableAll<FisheyeEffect>(IsOn(fisheyeToggle)) + EnableAll<CatEyeFisheye>(IsOn(catEyeToggle));
    const size_t brushes = EnableAll<TreeBrush>(IsOn(treeBrushToggle));
    const std::vector<GridLayoutPreview*> grids = FindAll<GridLayoutPreview>(Inactive::Include);
    for (GridLayoutPreview* grid : grids) grid->showOverlay = IsOn(gridPreviewToggle);
    if (objectDebugger) SetActive(&objectDebugger->Owner(), IsOn(objectDebuggerToggle));
    SetText(statusText, Format("已载入的场景里：镜头 {0} 个，网格 {1} 个，植树刷 {2} 个，夜晚自动游玩 {3} 个。", lenses,
                               grids.size(), brushes, FindAll<NightGameAutoPlayer>().size()));
}

// The report follows the pointer, and keeps the last object when the pointer is over none.
void DeveloperSwitches::OnUpdate() {
    // With nothing under the pointer the target stays as it was.
    if (!objectDebugger || !IsOn(objectDebuggerToggle)) return;
    if (SceneObject* under = TopHit(Input::PointerPosition())) objectDebugger->SetTargetObject(under);
}

}  // namespace afterhours
