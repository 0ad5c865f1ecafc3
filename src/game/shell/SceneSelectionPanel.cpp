/*
 * Passes two button clicks on to SceneSnapshotTransition, which does the actual change of scene.
 * The transition is looked up at each click and no pointer to it is kept; when there is none, the
 * click logs an error and the scene stays.
 */
#include "game/shell/SceneSelectionPanel.h"

#include "engine/ui/Button.h"
#include "game/shell/SceneSnapshotTransition.h"

namespace afterhours {
namespace {

SceneSnapshotTransition* FindTransition() {
    if (!SceneSnapshotTransition::Instance) Log::Error("[SceneSelectionPanel] SceneSnapshotTransition.Instance 不存在");
    return SceneSnapshotTransition::Instance;
}

}  // namespace

void SceneSelectionPanel::Describe(Fields& fields) {
    fields("enterBaseButton", enterBaseButton)("enterDLCButton", enterDLCButton);
}

void SceneSelectionPanel::OnCreated() {
    // Either button may be left unset, and the other still works.
    if (enterBaseButton) enterBaseButton->onClick.Subscribe(this, OnEnterBaseClicked);
    if (enterDLCButton) enterDLCButton->onClick.Subscribe(this, OnEnterDLCClicked);
}

void SceneSelectionPanel::OnEnterBaseClicked() {
    if (SceneSnapshotTransition* transition = FindTransition()) transition->GoToBaseScene();
}

void SceneSelectionPanel::OnEnterDLCClicked() {
    if (SceneSnapshotTransition* transition = FindTransition()) transition->GoToDLCScene();
}

}  // namespace afterhours
