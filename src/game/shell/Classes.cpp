/*
 * Adds the shell's managers, controllers and small components, and the data asset
 * GlobalRichTextSpriteData, to the class registry it is given.
 */
#include "engine/scene/Classes.h"

#include "game/Game.h"
#include "game/shell/GlobalRichTextSpriteData.h"
#include "game/shell/GlobalSceneManager.h"
#include "game/shell/GlobalUIManager.h"
#include "game/shell/LoadingSceneController.h"
#include "game/shell/OpenLinkManager.h"
#include "game/shell/SceneSelectionPanel.h"
#include "game/shell/SceneSnapshotTransition.h"
#include "game/shell/Sway.h"
#include "game/shell/UpdateNoticeController.h"
#include "game/shell/VersionDisplay.h"

namespace afterhours {

// A new shell class joins by being named in one of these lists, with its header included above.
void RegisterShellClasses(Classes& classes) {
    classes.Add<GlobalSceneManager, GlobalUIManager, SceneSnapshotTransition, GlobalRichTextSpriteData>();
    classes.Add<LoadingSceneController, SceneSelectionPanel, UpdateNoticeController>();
    classes.Add<OpenLinkManager, Sway, VersionDisplay>();
}

}  // namespace afterhours
